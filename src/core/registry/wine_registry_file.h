#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// One registry file of a Wine prefix (system.reg, user.reg): a text file of
// key sections ("[Software\\Classes\\X] 1234") each followed by its values
// ("@="text"", "name"=dword:1, ...). Reading indexes the key headers only;
// values are parsed when asked for, so opening a prefix of thousands of keys
// costs one pass over the text.
class WineRegistryFile {
public:
    WineRegistryFile() = default;
    // Indexes `text`; anything that is not a key header or belongs to no key
    // is ignored.
    explicit WineRegistryFile(std::string text);

    WineRegistryFile(const WineRegistryFile&) = delete;
    WineRegistryFile& operator=(const WineRegistryFile&) = delete;
    WineRegistryFile(WineRegistryFile&&) = default;
    WineRegistryFile& operator=(WineRegistryFile&&) = default;

    bool KeyExists(std::string_view path) const;
    std::optional<std::string> DefaultValue(std::string_view path) const;
    // Sorted without regard to case, as the registry enumerates them.
    std::vector<std::string> SubkeyNames(std::string_view path) const;

private:
    struct Key {
        std::string name;
        size_t bodyBegin = 0;  // the value lines, in text_
        size_t bodyEnd = 0;
        std::vector<int> children;
    };

    int Find(std::string_view path) const;
    int Insert(const std::string& foldedPath, std::string_view name);

    std::string text_;
    std::vector<Key> keys_;
    std::unordered_map<std::string, int> byPath_;  // folded path -> key
};

// Undoes the escapes of a registry file's quoted text ("\\", "\"", "\n",
// "\x263a", octal) and gives UTF-8. Stops at the closing quote or at the end.
std::string UnescapeRegistryText(std::string_view text, size_t* consumed = nullptr);

} // namespace velmora
