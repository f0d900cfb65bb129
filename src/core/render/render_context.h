#pragma once

#include <string>

namespace velmora {

class NameIndex;
class TParamlist;

// The output language: the position of the checked entry of the Language
// menu, which is also what the settings file stores.
enum class ScriptLanguage { VisualBasic = 0, Delphi = 1, JavaScript = 2 };

// Everything a node text or a script path depends on besides the node itself.
// The window builds one from its menu ticks at the moment of use, so texts
// always follow the current options.
struct RenderContext {
    bool ShowParameters = true;
    bool ShowResult = true;
    ScriptLanguage Language = ScriptLanguage::JavaScript;
    // Prefix of the product's enumeration types and constants.
    std::string TypePrefix = "id";
    // Looked up for the casts of Delphi paths; null finds no type.
    const TParamlist* Catalogue = nullptr;
    // Optional: an index over Catalogue (built after the load that filled
    // it) that answers those lookups in constant time instead of a scan.
    const NameIndex* CatalogueIndex = nullptr;
};

} // namespace velmora
