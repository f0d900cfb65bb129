#include "shell/window_module_loader.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_io.h"
#include "shell/window_module.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

// The build names the module's file and the installation's library folder
// for it, relative to the folder of the installed executable.
#ifndef VELMORA_WINDOW_MODULE_NAME
#error "VELMORA_WINDOW_MODULE_NAME names the window's module"
#endif
#ifndef VELMORA_WINDOW_MODULE_DIR
#error "VELMORA_WINDOW_MODULE_DIR is the module's folder relative to the executable's"
#endif

namespace velmora {

namespace fs = std::filesystem;

namespace {

// The folder of the running executable, links resolved, so that a link to
// the program in another folder still finds its installation. Empty when
// the system does not say.
fs::path ExecutableDir()
{
    std::error_code ec;
#if defined(_WIN32)
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return {};
        if (n < name.size()) {
            name.resize(n);
            break;
        }
        name.resize(name.size() * 2);
    }
    return fs::path(name).parent_path();
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string name(size, '\0');
    if (_NSGetExecutablePath(name.data(), &size) != 0) return {};
    const fs::path resolved = fs::canonical(name.c_str(), ec);
    return ec ? fs::path() : resolved.parent_path();
#else
    const fs::path resolved = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : resolved.parent_path();
#endif
}

void Report(const std::string& why)
{
    std::fprintf(stderr, "velmora: cannot open the window: %s\n", why.c_str());
}

#ifdef _WIN32
std::string LastError()
{
    const DWORD error = GetLastError();
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n ? std::wstring(text, n) : std::wstring();
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
    return BytesFromPath(fs::path(message)) + " (error " + std::to_string(error) + ")";
}

// The module's own folder is searched for the libraries it needs, so the GUI
// libraries shipped beside the program are the ones it gets.
VelmoraRunWindow* LoadEntryPoint(const fs::path& module, std::string& why)
{
    HMODULE handle = LoadLibraryExW(module.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!handle) {
        why = BytesFromPath(module) + ": " + LastError();
        return nullptr;
    }
    const FARPROC entry = GetProcAddress(handle, kWindowEntryPoint);
    if (!entry) {
        why = BytesFromPath(module) + ": " + LastError();
        return nullptr;
    }
    return reinterpret_cast<VelmoraRunWindow*>(reinterpret_cast<void (*)()>(entry));
}
#else
VelmoraRunWindow* LoadEntryPoint(const fs::path& module, std::string& why)
{
    // The path always holds a slash, so the loader searches nowhere for the
    // module itself. It stays loaded until the program ends: the GUI
    // libraries are not made to be unloaded.
    void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        why = dlerror();
        return nullptr;
    }
    void* entry = dlsym(handle, kWindowEntryPoint);
    if (!entry) {
        why = dlerror();
        return nullptr;
    }
    return reinterpret_cast<VelmoraRunWindow*>(entry);
}
#endif

// Where the module may lie, in the order it is looked for.
std::vector<fs::path> WindowModuleCandidates(const fs::path& executableDir)
{
    const fs::path name = PathFromBytes(VELMORA_WINDOW_MODULE_NAME);
    std::vector<fs::path> candidates{executableDir / name};
    const fs::path installed = (executableDir / PathFromBytes(VELMORA_WINDOW_MODULE_DIR) / name).lexically_normal();
    if (installed != candidates.front()) candidates.push_back(installed);
    return candidates;
}

} // namespace

int RunWindowModule(int argc, char** argv, const std::string& settingsFile, const std::string& fileToOpen)
{
    const fs::path executableDir = ExecutableDir();
    if (executableDir.empty()) {
        Report("the program cannot find its own folder, where its window module lies");
        return 1;
    }
    const std::vector<fs::path> candidates = WindowModuleCandidates(executableDir);
    for (const fs::path& module : candidates) {
        std::error_code ec;
        if (!fs::is_regular_file(module, ec)) continue;
        std::string why;
        VelmoraRunWindow* run = LoadEntryPoint(module, why);
        if (!run) {
            Report(why);
            return 1;
        }
        return run(argc, argv, settingsFile.c_str(), fileToOpen.c_str());
    }
    std::string places;
    for (const fs::path& module : candidates) places += (places.empty() ? "" : " or ") + BytesFromPath(module);
    Report("its module is not installed (no " + places + "); the command-line modes need none (see velmora --help)");
    return 1;
}

} // namespace velmora
