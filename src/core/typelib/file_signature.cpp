/*
 * Classifies a file by its first four bytes: MSFT, SLTG or a leading MZ counts as a type library,
 * and a load name has its resource suffix stripped before the check.
 */
#include "typelib/file_signature.h"

#include <string_view>

#include "common/file_io.h"
#include "typelib/library_set.h"

namespace velmora {

bool StartsLikeTypeLibrary(const std::string& fileName)
{
    const std::string head = ReadFileStart(fileName, 4);
    const std::string_view start(head);
    return start == "MSFT" || start == "SLTG" || start.starts_with("MZ");
}

bool NamesTypeLibrary(const std::string& name)
{
    return StartsLikeTypeLibrary(SplitResourceNumber(name).first);
}

} // namespace velmora
