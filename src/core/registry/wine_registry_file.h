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
    // The key of that path, made with any missing parents; -1 for a path
    // deeper than any real key, which is skipped.
    int Insert(std::string_view path);
    // The child of `parent` named `name` (any case), or -1.
    int Child(int parent, std::string_view name) const;

    std::string text_;
    std::vector<Key> keys_;
    // (parent, folded name) -> key: each key is stored under its own name
    // only, so memory stays linear in the text however deep a path is.
    std::unordered_map<std::string, int> byParentAndName_;
};

// Undoes the escapes of a registry file's quoted text ("\\", "\"", "\n",
// "\x263a", octal) and gives UTF-8. Stops at the closing quote or at the end.
std::string UnescapeRegistryText(std::string_view text, size_t* consumed = nullptr);

} // namespace velmora
