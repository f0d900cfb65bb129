/*
 * Dispatches the command line. --help and --version are answered here. Any other first argument is
 * looked up in a table that pairs each mode option with its runner and the status it exits with on
 * failure, and anything not recognised is left to the window. A runner reports failure by
 * throwing; RunCommandLine catches any std::exception, writes its message to the error stream and
 * returns that mode's failure status. UsageText is the text --help prints.
 */
#include "cli/cli.h"

#include <exception>
#include <string_view>

#include "cli/modes.h"
#include "common/errors.h"
#include "velmora_version.h"

namespace velmora::cli {

namespace {

// One command-line mode: the option that selects it as the first argument, the function that runs
// it with all arguments (its own option included) and writes to `out`, and the exit status used
// when that function throws.
struct Mode {
    std::string_view option;
    int (*run)(const std::vector<std::string>& args, std::ostream& out);
    // Each mode keeps its own contract: --diff exits as diff does, 1 being
    // its answer "different", so its failures take 2.
    int failureStatus;
};

// Matched by exact comparison with the first argument only, so a mode option given later in the
// list is not recognised here. Each runner returns its own success statuses, such as 0 or 1 for
// --diff.
constexpr Mode kModes[] = {
    {"--dump", RunDump, 1},
    {"--list-paths", RunListPaths, 1},
    {"--diff", RunDiff, 2},
    // "nothing found" is 1, as for grep, so failures are 2.
    {"--find", RunFind, 2},
    {"--export", RunExport, 1},
    {"--show", RunShow, 1},
};

} // namespace

// A single literal with no formatting, so its option lists must be kept in step by hand with what
// each runner's ParseOptions call accepts.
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
           "  velmora --diff OLD NEW [--language vb|delphi|js] [--no-descriptions]\n"
           "      Compares two versions of a model (each an INPUT) and lists what changed,\n"
           "      one line each, fields separated by tabs: \"+\" or \"-\" with a type added\n"
           "      or removed, or with a type and a member added or removed; \"~\" with a\n"
           "      type, a member, what changed, the old and the new value. Types and\n"
           "      members are paired by name (no renames guessed) and shown as the tree\n"
           "      shows them (default language js). A summary line ends the report.\n"
           "      --no-descriptions ignores descriptions. Exit status 0 when equal, 1 when\n"
           "      different, 2 on failure.\n"
           "  velmora --find PATTERN INPUT [--language vb|delphi|js] [--all] [--limit N]\n"
           "                [--no-params] [--no-result] [--hide-methods] [--hide-constants]\n"
           "      Finds the types and members whose names match PATTERN (letter case\n"
           "      ignored; a plain text matches anywhere, * and ? are wildcards, a\n"
           "      leading ^ and a trailing $ anchor it) and prints the shortest way to\n"
           "      each from the application object, one line each as --list-paths does,\n"
           "      shortest first; what no way reaches comes last, under its own type.\n"
           "      --all prints every shortest way, --limit at most N lines. Exit status\n"
           "      0 when something was found, 1 when nothing was, 2 on an error.\n"
           "  velmora --export dts INPUT -o FILE [--title TEXT]\n"
           "      Writes TypeScript declarations of the model for code editors: a class\n"
           "      per type, an enum per enumeration, descriptions as doc comments, the\n"
           "      application object as the global app (-o - writes to standard output).\n"
           "  velmora --export html INPUT -o DIR [--title TEXT]\n"
           "      Writes a browsable HTML reference into DIR (made when missing; a folder\n"
           "      that holds anything but an earlier reference is refused): an index of\n"
           "      types, a page per type with each member's path in the three languages,\n"
           "      and a search box that works from file://. --title as for --dump.\n"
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
    // With no arguments the window opens; nullopt tells the caller to start it.
    if (args.empty()) return std::nullopt;
    const std::string& mode = args[0];
    // Help and version go to `out` and succeed with 0. They are checked before the table, so they
    // are not modes and have no failure status.
    if (mode == "--help" || mode == "-h") {
        out << UsageText();
        return 0;
    }
    if (mode == "--version") {
        out << VELMORA_PRODUCT_NAME << ' ' << VELMORA_VERSION << '\n';
        return 0;
    }
    // The matching runner receives the whole vector; each runner shown parses from index 1,
    // skipping its own option.
    for (const Mode& m : kModes) {
        if (mode != m.option) continue;
        try {
            return m.run(args, out);
        } catch (const std::exception& e) {
            err << "velmora: " << e.what() << '\n';
            return m.failureStatus;
        }
    }
    // An unrecognised first argument, such as a file name or --settings, falls through to the
    // window as well; no option is rejected here.
    return std::nullopt;
}

} // namespace velmora::cli
