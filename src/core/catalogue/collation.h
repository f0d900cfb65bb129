#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The catalogue collation: case-insensitive and independent of the locale.
// Bytes are compared one by one after folding ASCII letters; the space sorts
// first, then the other ASCII characters (punctuation, "_", controls) in code
// order, then digits, then letters, then the bytes from 128 up. A proper
// prefix sorts before the longer name.
//
// Methods carry a leading space while a type is read and the application
// type a leading "_", so both rely on sorting ahead of letters and digits.

// Negative, zero or positive like strcmp.
int CompareNames(std::string_view a, std::string_view b);

// Equality under the collation: the same length and the same bytes after
// folding ASCII letters.
bool NamesEqual(std::string_view a, std::string_view b);

// A hash under which names equal by the collation hash alike (FNV-1a over
// the bytes with ASCII letters folded).
uint64_t FoldedNameHash(std::string_view name);

// The name with ASCII letters folded to lower case: equal under the collation
// exactly when the folded texts are equal, so it serves as a hash key.
std::string FoldName(std::string_view name);

} // namespace velmora
