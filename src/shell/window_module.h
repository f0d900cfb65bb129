#pragma once

// The window lives in a module of its own (velmora-window.so, or
// velmora-window.dll on Windows) that the program loads only when the window
// is wanted, so that the command-line modes start without the GUI libraries
// and run where none are installed. The module has one entry point, a C
// function found by name, with RunWindow's meaning; neither text is null
// (empty: not given).
extern "C" {
typedef int VelmoraRunWindow(int argc, char** argv, const char* settingsFile, const char* fileToOpen);
}

namespace velmora {

inline constexpr char kWindowEntryPoint[] = "velmora_run_window";

} // namespace velmora
