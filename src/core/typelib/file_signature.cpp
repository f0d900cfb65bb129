#include "typelib/file_signature.h"

#include <fstream>
#include <string_view>

namespace velmora {

bool StartsLikeTypeLibrary(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    char head[4] = {};
    file.read(head, sizeof head);
    const std::string_view start(head, static_cast<size_t>(file.gcount()));
    return start == "MSFT" || start == "SLTG" || start.substr(0, 2) == "MZ";
}

} // namespace velmora
