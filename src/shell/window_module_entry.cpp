// The window module's entry point: the one symbol it exports.
#include <cstdio>
#include <exception>
#include <type_traits>

#include "shell/run_window.h"
#include "shell/window_module.h"

#ifdef _WIN32
#define VELMORA_MODULE_EXPORT __declspec(dllexport)
#else
#define VELMORA_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VELMORA_MODULE_EXPORT int velmora_run_window(int argc, char** argv, const char* settingsFile,
                                                         const char* fileToOpen)
{
    // The program that loaded us may come from another build: no exception
    // crosses the C boundary.
    try {
        return velmora::RunWindow(argc, argv, settingsFile, fileToOpen);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: %s\n", e.what());
        return 1;
    }
}

static_assert(std::is_same_v<decltype(velmora_run_window), VelmoraRunWindow>,
              "the entry point keeps the signature the program calls it with");
