/*
 * Writes member paths in Delphi syntax, using a catalogue or a NameIndex to find type names.
 * Wherever an indexed item is followed by a member, the whole path built so far is wrapped in a
 * cast. The cast is named by SingularTypeName, which asks FindSingularType and falls back to the
 * name unchanged.
 */
#include "render/script_path.h"

#include "catalogue/singular_type.h"

namespace velmora {

namespace {

int Find(const TParamlist* catalogue, const NameIndex* index, std::string_view name)
{
    // When a NameIndex is given it is used instead of the catalogue; with neither, every lookup
    // fails with -1.
    if (index) return index->Find(name);
    return catalogue ? catalogue->IndexOf(name) : -1;
}

} // namespace

std::string SingularTypeName(std::string_view name, const TParamlist* catalogue)
{
    return SingularTypeName(name, catalogue, nullptr);
}

std::string SingularTypeName(std::string_view name, const TParamlist* catalogue, const NameIndex* index)
{
    std::string singular;
    const auto find = [&](std::string_view n) { return Find(catalogue, index, n); };
    if (FindSingularType(name, find, singular) >= 0) return singular;
    return std::string(name);
}

std::string ToDelphiPath(std::string_view text, const TParamlist* catalogue)
{
    return ToDelphiPath(text, catalogue, nullptr);
}

std::string ToDelphiPath(std::string_view text, const TParamlist* catalogue, const NameIndex* index)
{
    std::string source;
    // Only the first 11 characters, "Application", are replaced, so "Application.Name" becomes
    // "app.Name".
    if (text.starts_with("Application")) {
        source.reserve(text.size());
        source = "app";
        source += text.substr(11);
        text = source;
    }

    std::string result;
    result.reserve(text.size() + 16);
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
        result.append(text.substr(0, dot));
        if (!result.empty() && result.back() == ']') {
            // An indexed item followed by a member: Delphi needs the item
            // cast to its type, named after the collection.
            std::string_view segment = std::string_view(result).substr(LastPos(".", result));
            segment = segment.substr(0, segment.find('['));
            std::string cast = SingularTypeName(segment, catalogue, index);
            cast += '(';
            // The cast goes in front of everything built so far, so it wraps the whole path up to
            // the ']' and a second indexed member nests a second cast around the first.
            result.insert(0, cast);
            result += ").";
        } else {
            result += '.';
        }
        text = text.substr(dot + 1);
    }
    // A final indexed segment is not cast: nothing of it is used yet.
    result.append(text);
    // A path that began with a dot loses that dot.
    if (!result.empty() && result[0] == '.') result.erase(0, 1);
    return result;
}

} // namespace velmora
