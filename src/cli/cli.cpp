#include "cli/cli.h"

#include <exception>

#include "cli/modes.h"
#include "common/errors.h"
#include "velmora_version.h"

namespace velmora::cli {

std::string UsageText()
{
    return "Usage:\n"
           "  velmora [--settings FILE] [FILE]\n"
           "      Opens the window; FILE (a catalogue file or a type library) is loaded.\n"
           "  velmora --dump INPUT -o OUTPUT [--title TEXT]\n"
           "      Reads INPUT as the Load commands do (a type library is sorted and\n"
           "      linked) and writes it as a catalogue file (-o - writes to standard\n"
           "      output). --title plays the caption of the Load menu entry (default\n"
           "      \"Load typelib manually\"): it is the title until the library gives its\n"
           "      own, and decides the prefix of the product's enumeration types.\n"
           "  velmora --list-paths INPUT [--language vb|delphi|js] [--depth N] [--no-params]\n"
           "                [--no-result] [--hide-methods] [--hide-constants]\n"
           "      Lists every node of the object tree down to N levels below the types\n"
           "      (default 3, at most 1000), one line each: the level, a tab, the node's\n"
           "      text, a tab, the script text that Copy gives for it. Default language\n"
           "      js; --no-params and --no-result clear the display options, the --hide\n"
           "      options apply the tree's filters.\n"
           "  velmora --show\n"
           "      Brings the running Velmora window to the front (out of the tray).\n"
           "      Exit status 1 when no window of this user is running.\n"
           "  velmora --help | --version\n"
           "\n"
           "INPUT is one of:\n"
           "  a type-library file    .tlb/.olb, or a .dll/.ocx/.exe carrying one\n"
           "                         (\"file.dll\\2\" picks the library numbered 2)\n"
           "  progid:NAME            the library registered for a program identifier\n"
           "                         or a braced class identifier; outside Windows the\n"
           "                         registry is that of the Wine prefix ($WINEPREFIX,\n"
           "                         else ~/.wine)\n"
           "  a catalogue text file  anything that does not start like a type library\n";
}

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) return std::nullopt;
    const std::string& mode = args[0];
    try {
        if (mode == "--help" || mode == "-h") {
            out << UsageText();
            return 0;
        }
        if (mode == "--version") {
            out << VELMORA_PRODUCT_NAME << ' ' << VELMORA_VERSION << '\n';
            return 0;
        }
        if (mode == "--dump") return RunDump(args, out);
        if (mode == "--list-paths") return RunListPaths(args, out);
        if (mode == "--show") return RunShow(args, out);
    } catch (const std::exception& e) {
        err << "velmora: " << e.what() << '\n';
        return 1;
    }
    return std::nullopt;
}

} // namespace velmora::cli
