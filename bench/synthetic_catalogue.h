#pragma once

#include <string>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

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

// Changes a synthetic catalogue as a product's next release changes its
// model: a few types gone and a few new, and in the others members added,
// removed and changed (result types, flags, parameters, descriptions), one
// member in a few dozen. Deterministic.
void ChangeToNextVersion(TParamlist& catalogue);

// The catalogue, or its next version, as the bytes of a catalogue file.
std::string SyntheticCatalogueText(SyntheticSize size = {}, bool nextVersion = false);

// The catalogue of the default size, built and linked once for the program,
// as the benchmarks of rendering and finding share it.
const TParamlist& LinkedSyntheticCatalogue();

// A render context over LinkedSyntheticCatalogue in `language`, with the
// name index the window builds after a load.
RenderContext SyntheticRenderContext(ScriptLanguage language);

} // namespace velmora::bench
