// The real registry, on Windows only.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "registry/registry.h"

namespace velmora {

namespace {

std::wstring Widen(std::string_view text)
{
    if (text.empty()) return {};
    // The first call measures the UTF-16 length, the second fills the buffer; empty text returns
    // early, as a zero length makes the call fail.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string Narrow(const wchar_t* text, size_t length)
{
    if (length == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), narrow.data(), n, nullptr, nullptr);
    return narrow;
}

// Opens a key for reading and closes it again at the end of its scope.
class ReadKey {
public:
    ReadKey(RegistryRoot root, std::string_view path)
    {
        while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
        const HKEY base = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        // A failed open leaves key_ null, which every caller reads as a missing key.
        if (RegOpenKeyExW(base, Widen(path).c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~ReadKey()
    {
        if (key_) RegCloseKey(key_);
    }
    // Copying is deleted so each handle is closed exactly once.
    ReadKey(const ReadKey&) = delete;
    ReadKey& operator=(const ReadKey&) = delete;

    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

class WindowsRegistry final : public Registry {
public:
    bool KeyExists(RegistryRoot root, std::string_view path) const override { return ReadKey(root, path).Get() != nullptr; }

    std::optional<std::string> DefaultValue(RegistryRoot root, std::string_view path) const override
    {
        ReadKey key(root, path);
        if (!key.Get()) return std::nullopt;
        DWORD type = 0;
        DWORD size = 0;
        // A null value name reads the default value; this first call only fetches its type and
        // byte size.
        if (RegQueryValueExW(key.Get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
        // One extra character leaves room for a terminator the stored data may lack.
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        // Cuts at the first null within the data, dropping a stored terminator: 8 bytes holding
        // "abc" and a null give length 3.
        value.resize(wcsnlen(value.c_str(), size / sizeof(wchar_t)));
        if (type == REG_EXPAND_SZ) {
            // References such as %SystemRoot% are expanded; the count includes the terminator,
            // which assigning from c_str drops.
            const DWORD n = ExpandEnvironmentStringsW(value.c_str(), nullptr, 0);
            std::wstring expanded(n, L'\0');
            ExpandEnvironmentStringsW(value.c_str(), expanded.data(), n);
            value.assign(expanded.c_str());
        }
        return Narrow(value.data(), value.size());
    }

    std::vector<std::string> SubkeyNames(RegistryRoot root, std::string_view path) const override
    {
        std::vector<std::string> names;
        ReadKey key(root, path);
        if (!key.Get()) return names;
        wchar_t name[256];
        for (DWORD i = 0;; ++i) {
            // Reset each round because RegEnumKeyExW overwrites it with the name's length; 256
            // holds the longest key name, 255 characters, and its null.
            DWORD length = 256;
            const LONG status = RegEnumKeyExW(key.Get(), i, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_NO_MORE_ITEMS) break;
            // An index that fails for another reason is skipped and enumeration goes on with the
            // next.
            if (status != ERROR_SUCCESS) continue;
            names.push_back(Narrow(name, length));
        }
        return names;
    }

    // Paths in the real registry already name local files.
    std::string LocalPath(std::string_view windowsPath) const override { return std::string(windowsPath); }

    // The new handle holds no state; every lookup reads the live registry.
    std::unique_ptr<Registry> Share() const override { return std::make_unique<WindowsRegistry>(); }
};

} // namespace

std::unique_ptr<Registry> OpenSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

} // namespace velmora
