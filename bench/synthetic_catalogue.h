#pragma once

#include <string>

#include "catalogue/paramlist.h"

namespace velmora::bench {

struct SyntheticSize {
    int types = 1000;
    int members = 40000;
};

// Fills `catalogue` with a made-up object model of the given size, shaped like
// a real product library: an application type first, collections with Item
// members, object-returning properties that lead from type to type (so the
// tree can be walked deep), methods with optional parameters, and enumeration
// types with constants at the end. Deterministic. Not linked.
void BuildSyntheticCatalogue(TParamlist& catalogue, SyntheticSize size = {});

// The same catalogue as the bytes of a catalogue file.
std::string SyntheticCatalogueText(SyntheticSize size = {});

} // namespace velmora::bench
