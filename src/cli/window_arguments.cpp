/*
 * Checks the window's command line before the GUI toolkit sees it: --settings takes the next
 * argument, the toolkit's own options are passed over with their values, one argument that is no
 * option becomes the file to open, and anything else throws. WindowUnavailableReason reads the
 * environment, outside Windows and macOS, to tell whether a display server is named.
 */
#include "cli/window_arguments.h"

#include <cstdlib>
#include <string_view>

#include "common/errors.h"

namespace velmora::cli {

namespace {

// The GUI toolkit's own options, with one dash or two.
constexpr std::string_view kToolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "qmljsdebugger",
};
// These toolkit options take no value and are skipped alone.
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes and without an "=value" part, or
// empty when the argument is no option.
std::string_view OptionName(std::string_view arg)
{
    // A lone "-" and any text without a leading dash are no options, so they become the file to
    // open.
    if (arg.size() < 2 || arg[0] != '-') return {};
    // "-style", "--style" and "--style=fusion" all give "style".
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

template <size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N])
{
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

[[noreturn]] void Unexpected(const std::string& arg)
{
    throw VelmoraError("unexpected argument " + arg + " (see velmora --help)");
}

#if !defined(_WIN32) && !defined(__APPLE__)
const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset.
    return value && *value ? value : nullptr;
}
#endif

} // namespace

WindowArguments ParseWindowArguments(const std::vector<std::string>& args)
{
    WindowArguments result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --settings is matched only as a whole argument, so "--settings=FILE" falls through and
        // is refused as unexpected.
        if (arg == "--settings") {
            if (i + 1 >= args.size()) throw VelmoraError("--settings needs a file name");
            result.settingsFile = args[++i];
            continue;
        }
        const std::string_view name = OptionName(arg);
        if (name.empty()) {
            // Only one file may be named; a second argument without a dash throws.
            if (!result.fileToOpen.empty()) Unexpected(arg);
            result.fileToOpen = arg;
        } else if (OneOf(name, kToolkitValueOptions)) {
            // "-style fusion" or "-style=fusion"
            if (arg.find('=') == std::string::npos) {
                // The form without "=" needs one more argument, which is skipped without a look.
                if (i + 1 >= args.size()) Unexpected(arg);
                ++i;
            }
        } else if (!OneOf(name, kToolkitFlags)) {
            Unexpected(arg);
        }
    }
    return result;
}

std::string WindowUnavailableReason()
{
#if defined(_WIN32) || defined(__APPLE__)
    return std::string();
#else
    // A platform chosen by hand (offscreen, vnc, eglfs, ...) needs no display.
    if (const char* platform = Environment("QT_QPA_PLATFORM")) {
        const std::string_view p(platform);
        // Only the xcb and wayland platforms need a display; any other platform chosen by hand is
        // accepted at once.
        if (!p.starts_with("xcb") && !p.starts_with("wayland")) return std::string();
    }
    // Either variable is enough; whether the display answers is left to the toolkit.
    if (Environment("DISPLAY") || Environment("WAYLAND_DISPLAY")) return std::string();
    return "cannot open the window: no display (DISPLAY is not set); the command-line modes need none "
           "(see velmora --help)";
#endif
}

} // namespace velmora::cli
