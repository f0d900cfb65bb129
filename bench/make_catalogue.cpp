// velmora_make_catalogue [--next-version] FILE [TYPES MEMBERS]: writes the
// synthetic catalogue, or the next version of it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/file_io.h"
#include "synthetic_catalogue.h"

int main(int argc, char** argv)
{
    // The flag is only recognised as the first argument; shifting argc and argv drops it, so the
    // count check and positions below are the same with or without it.
    const bool nextVersion = argc > 1 && std::strcmp(argv[1], "--next-version") == 0;
    if (nextVersion) {
        --argc;
        ++argv;
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: velmora_make_catalogue [--next-version] FILE [TYPES MEMBERS]\n");
        return 1;
    }
    velmora::bench::SyntheticSize size;
    // Without TYPES and MEMBERS, the SyntheticSize defaults of 1,000 types and 40,000 members
    // apply.
    if (argc == 4) {
        size.types = std::atoi(argv[2]);
        size.members = std::atoi(argv[3]);
    }
    velmora::WriteFileReplacing(argv[1], velmora::bench::SyntheticCatalogueText(size, nextVersion));
    return 0;
}
