// libFuzzer target: any bytes as a catalogue text file. Loads and links it as
// the Load file command does and saves it; loads the save again, which must
// save to the same bytes (one round through the file reaches a fixed point),
// then links it and walks the object tree in the three languages with the
// texts and copied paths the tree shows.
//
// The second save is made before the second link: linking strips one sort
// marker ("_", "zz") from each type name and fills in collection items
// after every load, so a name that still carries a marker after the first
// link ("___x" becomes "__x", then "_x") moves on with each further load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "catalogue/catalogue_file.h"
#include "catalogue/link.h"
#include "catalogue/name_index.h"
#include "common/errors.h"
#include "render/script_path.h"
#include "render/tree_walk.h"

namespace {

using namespace velmora;

// Shared member lists make the tree grow with the power of its depth; a walk
// stops after this many nodes per language, which is plenty to reach every
// kind of node a small input can make.
constexpr size_t kNodesPerWalk = 4000;

struct WalkDone {};

void Walk(const TParamlist& catalogue, ScriptLanguage language)
{
    const NameIndex index(catalogue);
    RenderContext ctx;
    ctx.Language = language;
    ctx.Catalogue = &catalogue;
    ctx.CatalogueIndex = &index;
    size_t nodes = 0;
    try {
        WalkTree(catalogue, TreeWalkOptions{}, ctx, [&](size_t, std::span<const std::string> texts, const TLibentry* entry) {
            if (++nodes > kNodesPerWalk) throw WalkDone{};
            std::string copied = FinishCopyText(BuildScriptPath(texts, entry, ctx), language);
            if (language == ScriptLanguage::Delphi) copied = ToDelphiPath(copied, &catalogue, &index);
            EndStatement(copied);
        });
    } catch (const WalkDone&) {
    }
}

// Reads `text` into `catalogue`; false when it is no catalogue file.
bool Read(std::string_view text, TParamlist& catalogue, std::string& title)
{
    try {
        ParseCatalogueText(catalogue, text, title);
        return true;
    } catch (const VelmoraError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TParamlist first;
    std::string title;
    if (!Read(std::string_view(reinterpret_cast<const char*>(data), size), first, title)) return 0;
    LinkCatalogue(first);
    const std::string saved = FormatCatalogueText(first, title);

    TParamlist second;
    std::string secondTitle;
    if (!Read(saved, second, secondTitle)) {
        std::fprintf(stderr, "a saved catalogue does not load again\n");
        std::abort();
    }
    if (FormatCatalogueText(second, secondTitle) != saved) {
        std::fprintf(stderr, "saving the reloaded catalogue gives other bytes than the first save\n");
        std::abort();
    }
    LinkCatalogue(second);
    for (ScriptLanguage language : {ScriptLanguage::VisualBasic, ScriptLanguage::Delphi, ScriptLanguage::JavaScript})
        Walk(second, language);
    return 0;
}
