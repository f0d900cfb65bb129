// For the fuzzing seeds: writes the type library a program file carries
// (resource TYPELIB 1) to a file of its own, so that the fuzzer starts from
// the library's bytes instead of megabytes of program code.
// Usage: velmora_typelib_resource PROGRAM-FILE OUTPUT. Exit status 1 when the
// file carries no library.
#include <iostream>

#include "common/file_io.h"
#include "typelib/pe_resource.h"

int main(int argc, char** argv)
{
    using namespace velmora;
    if (argc != 3) {
        std::cerr << "usage: velmora_typelib_resource PROGRAM-FILE OUTPUT\n";
        return 2;
    }
    try {
        const std::string bytes = ReadWholeFile(argv[1]);
        const PeTypeLibLookup found = FindTypeLibResource(bytes, 1);
        if (found.outcome != PeTypeLibLookup::Outcome::Found) return 1;
        WriteFileReplacing(argv[2], found.image);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "velmora_typelib_resource: " << e.what() << '\n';
        return 1;
    }
}
