#pragma once

#include <string>

#include "typelib/type_library.h"

namespace velmora::test {

// Everything the type-information service answers for a library, one line an
// item, so that tests (and a person comparing with the platform) can see
// exactly what a reader gets:
//   LIB doc=<library doc string>
//   TYPE <i> name=<name> kind=<n> doc=<doc> attr=<ok|fail> cFuncs=<n> cVars=<n>
//   FUNC <j> memid=<hex> invkind=<n> cParams=<n> cParamsOpt=<n> names=<a,b> doc=<doc> ret=<TD> params=<TD>;<TD>
//   VAR <j> memid=<hex> varkind=<n> name=<name> value=<vt>:<text>|- doc=<doc>
// TD: the vt; 26(TD), 27(TD), 28(TD) for pointer, safe array, C array;
// 29#= and the referenced type's name. Failed calls print "FUNC <j> fail".
std::string DumpTypeLibrary(const ITypeLib& library);

} // namespace velmora::test
