/*
 * Pairs the names and types of a member's "|"-joined parameter lists into Parameter views, and
 * marks the trailing OptionalCount parameters as optional.
 */
#include "export/parameter_list.h"

#include "render/member_text.h"

namespace velmora {

std::vector<Parameter> SplitParameters(const TLibentry& member)
{
    const int count = CountParts(member.ParamNames);
    // Example: 3 names with OptionalCount 1 give firstOptional 2, so only the third parameter is
    // optional.
    const long long firstOptional = static_cast<long long>(count) - member.OptionalCount;
    std::vector<Parameter> parameters;
    parameters.reserve(static_cast<size_t>(count));
    std::string_view names = member.ParamNames;
    std::string_view types = member.ParamTypes;
    for (int k = 0; k < count; ++k) {
        Parameter p;
        const size_t nameEnd = names.find('|');
        p.Name = names.substr(0, nameEnd);
        // When names runs out before count, the remaining names stay empty.
        names = nameEnd == std::string_view::npos ? std::string_view() : names.substr(nameEnd + 1);
        if (k < count - 1) {
            if (const size_t typeEnd = types.find('|'); typeEnd != std::string_view::npos) {
                p.Type = types.substr(0, typeEnd);
                types = types.substr(typeEnd + 1);
            }
        } else {
            // The last parameter takes all the type text left, "|" included: types
            // "Long|String|Variant" with two names give "Long" and "String|Variant".
            p.Type = types;
        }
        p.Optional = k >= firstOptional;
        parameters.push_back(p);
    }
    return parameters;
}

} // namespace velmora
