/*
 * Splits a mode's arguments into positional arguments, options with a value, and flags, and turns
 * the --language text into a script language; every failure is a VelmoraError with a one-line
 * message.
 */
#include "cli/options.h"

#include <algorithm>

#include "common/errors.h"

namespace velmora::cli {

bool ParsedOptions::Has(const std::string& flag) const
{
    // A flag given twice is stored twice; Has still just answers true.
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> ParsedOptions::Value(const std::string& option) const
{
    auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, size_t first,
                           const std::vector<std::string>& valueOptions,
                           const std::vector<std::string>& flagOptions)
{
    auto contains = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    ParsedOptions parsed;
    // Scanning starts at `first`, so the caller can skip the mode's own option; e.g.
    // {"--dump","f.tlb","--language","vb"} with first 1 gives positional {"f.tlb"} and values
    // {"--language":"vb"}.
    for (size_t i = first; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (contains(valueOptions, a)) {
            if (i + 1 >= args.size()) throw VelmoraError("Option " + a + " needs a value");
            // The ++i takes the value so it is not read as an argument, even when it begins with
            // "-"; a repeated value option keeps its last value.
            parsed.values[a] = args[++i];
        } else if (contains(flagOptions, a)) {
            parsed.flags.push_back(a);
        } else if (a.size() > 1 && a[0] == '-') {
            throw VelmoraError("Unknown option " + a + " (see velmora --help)");
        } else {
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

ScriptLanguage ParseLanguage(const std::string& text)
{
    if (text == "vb") return ScriptLanguage::VisualBasic;
    if (text == "delphi") return ScriptLanguage::Delphi;
    if (text == "js") return ScriptLanguage::JavaScript;
    throw VelmoraError("--language must be vb, delphi or js, not '" + text + "'");
}

} // namespace velmora::cli
