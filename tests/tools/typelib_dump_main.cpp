// Prints what the type-information service answers for a library (see
// support/typelib_dump.h), for comparing with the platform by hand.
#include <iostream>

#include "registry/registry.h"
#include "support/typelib_dump.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: velmora_typelib_dump FILE\n";
        return 2;
    }
    std::string error;
    const auto library = velmora::LoadTypeLib(argv[1], *velmora::OpenSystemRegistry(), error);
    if (!library) {
        std::cerr << error << '\n';
        return 1;
    }
    std::cout << velmora::test::DumpTypeLibrary(*library);
    return 0;
}
