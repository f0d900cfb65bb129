#pragma once

#include <string>

namespace velmora::test {

// Builds a minimal MSFT type library named "Built": `types` interfaces named
// T0, T1, ..., each with `functions` methods F0, F1, ... (no parameters,
// returning void). With `shareOneArea` every type record points at the member
// area of the first type instead of one of its own, as a crafted library may
// point them: the file stays small while the records promise types times
// functions.
std::string BuildMsftLibrary(int types, int functions, bool shareOneArea);

} // namespace velmora::test
