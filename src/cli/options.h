#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/render_context.h"

namespace velmora::cli {

// The arguments of one mode: positional arguments in order, and options with
// or without a value. Parsing throws VelmoraError with a one-line message.
struct ParsedOptions {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;  // option -> value
    std::vector<std::string> flags;             // options without a value

    bool Has(const std::string& flag) const;
    std::optional<std::string> Value(const std::string& option) const;
};

// `valueOptions` take the following argument as their value; `flagOptions`
// stand alone. Anything else beginning with "-" (but "-" itself) is an error.
ParsedOptions ParseOptions(const std::vector<std::string>& args, size_t first,
                           const std::vector<std::string>& valueOptions,
                           const std::vector<std::string>& flagOptions);

// The value of --language: "vb", "delphi" or "js".
ScriptLanguage ParseLanguage(const std::string& text);

} // namespace velmora::cli
