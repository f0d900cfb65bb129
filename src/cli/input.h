#pragma once

#include <memory>
#include <string>

#include "catalogue/catalogue_model.h"
#include "catalogue/name_index.h"
#include "render/render_context.h"

namespace velmora::cli {

// What INPUT of the command-line modes is, decided by its name and content.
enum class InputKind {
    RegisteredLibrary,  // "progid:NAME": a program or braced class identifier
    TypeLibraryFile,    // a file starting with "MSFT", "SLTG" or "MZ" (a "\N" after its name picks the library)
    CatalogueFile,      // anything else
};
InputKind ClassifyInput(const std::string& input);

// Reads INPUT of the command-line modes into `model` as the window's loads
// do: a catalogue file is read and linked; a type library (a file, or one
// found through the registry) is read as the Load command reads it, with
// `title` as the caption of the chosen Load menu entry, then sorted and
// linked. Unlike the menu, an input that is not a type library is an error.
// Throws VelmoraError with a one-line message on failure.
void ReadInput(CatalogueModel& model, const std::string& input, const std::string& title);

// INPUT read for the modes that render tree nodes, as "Load typelib
// manually" reads a type library, and the context the renderers get over it:
// `display` (language and display options) with the model's type prefix and
// catalogue lookups added.
class TreeInput {
public:
    TreeInput(const std::string& input, const RenderContext& display);
    TreeInput(const TreeInput&) = delete;
    TreeInput& operator=(const TreeInput&) = delete;

    const TParamlist& Catalogue() const { return model_.Catalogue; }
    const RenderContext& Context() const { return ctx_; }

private:
    CatalogueModel model_;
    std::unique_ptr<NameIndex> index_;
    RenderContext ctx_;
};

} // namespace velmora::cli
