#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/paramlist.h"

namespace velmora {

// The catalogue text file: a title line, then per type its name, description
// and member count followed by six lines per member (name, flags 1/2/4,
// "names;types" or empty, description, result type, optional count). Every
// line ends with CR LF; bytes are written unchanged.

// Splits text into lines: a line ends at CR LF, a lone CR or a lone LF; a
// NUL is a byte like any other (the reader refuses a text holding one); a
// last line without a line end counts, a line end at the very end adds no
// empty line. The views point into `text`.
std::vector<std::string_view> SplitCatalogueLines(std::string_view text);

// Appends the types read from `text` to `list` and sets `libraryTitle` from
// line 1. Throws VelmoraError ("'%s' is not a valid integer value" or
// "List index out of bounds (%d)"); the title and the types read before the
// failure stay. A text that holds a NUL byte is refused before anything is
// read (the message names the offset).
void ParseCatalogueText(TParamlist& list, std::string_view text, std::string& libraryTitle);

// Appends `text` with each line break inside it (CR LF, a lone CR or a lone
// LF) written as " / ": how the file stores a text, and how any one-line
// output of the program shows one.
void AppendWithoutLineBreaks(std::string& out, std::string_view text);

// The file's bytes for `list` with `libraryTitle` as line 1. A CR or LF inside
// a stored string is written as " / " so that it cannot shift later records.
std::string FormatCatalogueText(const TParamlist& list, std::string_view libraryTitle);

} // namespace velmora
