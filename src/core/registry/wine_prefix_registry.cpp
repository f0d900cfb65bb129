/*
 * Answers registry lookups and Windows path translation for one Wine prefix. It reads the prefix's
 * system.reg and user.reg the first time any lookup needs them. OpenWinePrefixRegistry creates one
 * PrefixFiles. Each WinePrefixRegistry handle, and every handle copied from it by Share, holds
 * that same PrefixFiles through a shared_ptr, so they share a single load. EmptyRegistry gives the
 * same interface with no keys, no values and no local paths.
 */
#include <filesystem>
#include <mutex>

#include "common/file_io.h"
#include "common/path_case.h"
#include "registry/registry.h"
#include "registry/wine_registry_file.h"

namespace velmora {

namespace {

// The registry files of one prefix, read at the first lookup and shared by
// every handle made from the same OpenWinePrefixRegistry call.
class PrefixFiles {
public:
    explicit PrefixFiles(std::string prefix) : prefix_(std::move(prefix)) {}

    const WineRegistryFile& File(RegistryRoot root)
    {
        // call_once runs the load exactly once, even when handles on several threads ask at the
        // same moment; all later callers see the files already filled.
        std::call_once(loaded_, [this] {
            machine_ = Load("system.reg");
            user_ = Load("user.reg");
        });
        // Any root other than LocalMachine reads user.reg.
        return root == RegistryRoot::LocalMachine ? machine_ : user_;
    }

    const std::string& Prefix() const { return prefix_; }

private:
    WineRegistryFile Load(const char* name) const
    {
        // A prefix without the file, or one that cannot be read, registers
        // nothing; that is not an error for anyone asking.
        try {
            // A prefix of "/p" reads "/p/system.reg" or "/p/user.reg".
            return WineRegistryFile(ReadWholeFile(prefix_ + "/" + name));
        } catch (const std::exception&) {
            return WineRegistryFile();
        }
    }

    std::string prefix_;
    std::once_flag loaded_;
    WineRegistryFile machine_;
    WineRegistryFile user_;
};

class WinePrefixRegistry final : public Registry {
public:
    explicit WinePrefixRegistry(std::shared_ptr<PrefixFiles> files) : files_(std::move(files)) {}

    bool KeyExists(RegistryRoot root, std::string_view path) const override
    {
        return files_->File(root).KeyExists(path);
    }
    std::optional<std::string> DefaultValue(RegistryRoot root, std::string_view path) const override
    {
        return files_->File(root).DefaultValue(path);
    }
    std::vector<std::string> SubkeyNames(RegistryRoot root, std::string_view path) const override
    {
        return files_->File(root).SubkeyNames(path);
    }

    // "C:\windows\system32\x.tlb" is dosdevices/c:/windows/system32/x.tlb in
    // the prefix, each name found whatever its case (Windows ignores it).
    std::string LocalPath(std::string_view windowsPath) const override
    {
        std::string path(windowsPath);
        for (const char* prefix : {"\\??\\", "\\\\?\\"})
            if (path.rfind(prefix, 0) == 0) path.erase(0, 4);
        // Only absolute drive paths are translated, such as "C:\x" or "C:/x"; "C:", "C:x" or a
        // relative path give an empty string.
        if (path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return {};
        // Setting bit 0x20 lower-cases an ASCII letter ('C' gives 'c'); any non-letter is then
        // rejected by the range check.
        const char letter = static_cast<char>(path[0] | 0x20);
        if (letter < 'a' || letter > 'z') return {};
        std::string rest = path.substr(3);
        for (char& c : rest)
            if (c == '\\') c = '/';
        const std::string drive = files_->Prefix() + "/dosdevices/" + std::string(1, letter) + ":";
        return ResolveIgnoringCase(drive, rest);
    }

    // The new handle copies the shared_ptr, so it reads the same files and shares the same
    // one-time load.
    std::unique_ptr<Registry> Share() const override { return std::make_unique<WinePrefixRegistry>(files_); }

private:
    std::shared_ptr<PrefixFiles> files_;
};

class EmptyRegistry final : public Registry {
public:
    bool KeyExists(RegistryRoot, std::string_view) const override { return false; }
    std::optional<std::string> DefaultValue(RegistryRoot, std::string_view) const override { return std::nullopt; }
    std::vector<std::string> SubkeyNames(RegistryRoot, std::string_view) const override { return {}; }
    std::string LocalPath(std::string_view) const override { return {}; }
    std::unique_ptr<Registry> Share() const override { return std::make_unique<EmptyRegistry>(); }
};

} // namespace

std::unique_ptr<Registry> OpenWinePrefixRegistry(const std::string& prefix)
{
    return std::make_unique<WinePrefixRegistry>(std::make_shared<PrefixFiles>(prefix));
}

std::unique_ptr<Registry> OpenEmptyRegistry()
{
    return std::make_unique<EmptyRegistry>();
}

} // namespace velmora
