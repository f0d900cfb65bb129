#pragma once

#include <string>

#include "catalogue/catalogue_model.h"

namespace velmora {

// The TypeScript declarations of a linked catalogue, for code editors that
// complete from them: one class per type with its properties and methods,
// one enumeration per enumeration type, the descriptions as doc comments,
// and the application object as the global `app`. Names are those of the
// tree's JavaScript naming, changed only where TypeScript would refuse them.
// The file stands alone on the ES5 library (no browser globals), as the
// scripting hosts offer no more. The result is UTF-8.
std::string WriteTypeScriptDeclarations(const CatalogueModel& model);

} // namespace velmora
