#pragma once

#include "catalogue/paramlist.h"

namespace velmora {

// Completes a catalogue after every load, in one pass in list order:
// removes the sort markers ("_" of the application type, then "zz" of the
// enumeration types) from the type names; points every object-returning
// member's Members at the member list of its result type (a borrowed
// reference); clears the parameters and ReadOnly of a property whose put
// accessor takes exactly the type its get returns; and gives an "Item"
// member whose only parameter is "Index" the singular of its collection's
// name as result type. Lookups see the names as they stand at that moment.
void LinkCatalogue(TParamlist& catalogue);

} // namespace velmora
