// velmora_make_catalogue FILE [TYPES MEMBERS]: writes the synthetic catalogue.
#include <cstdio>
#include <cstdlib>

#include "common/file_io.h"
#include "synthetic_catalogue.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: velmora_make_catalogue FILE [TYPES MEMBERS]\n");
        return 1;
    }
    velmora::bench::SyntheticSize size;
    if (argc == 4) {
        size.types = std::atoi(argv[2]);
        size.members = std::atoi(argv[3]);
    }
    velmora::WriteFileReplacing(argv[1], velmora::bench::SyntheticCatalogueText(size));
    return 0;
}
