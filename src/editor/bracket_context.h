#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/render_context.h"

// How the editor tells, from the text alone, which brackets stand open. A
// Delphi path wraps each indexed item in a cast to its type, written as a
// call: Part(Widget(app.Widgets[1]).Parts[1]).Close. Those leading casts are
// no parameter lists, so their brackets never count as open.
namespace velmora {

// Whether the bracket at `position` of `text` belongs to one of the leading
// typecasts of a Delphi path: a "(" that the casts open before the path's
// first "." (or, without a ".", any "(" of the text), or the ")" that closes
// such a "(". Never in other languages, and never a "[" or "]".
bool SkipDelphiParen(std::u16string_view text, size_t position, ScriptLanguage language);

// What a click at `caret` finds left of it: 0 when no bracket stands open
// there, else the innermost open bracket, 1 for "(" and 2 for "[". Every
// bracket left open raises `depth` by one. Leading Delphi casts do not count;
// a caret before the second character finds nothing.
int CaretBracketContext(std::u16string_view text, int caret, ScriptLanguage language, int32_t& depth);

} // namespace velmora
