/*
 * Loads the widget example catalogue into a CatalogueModel the way the window does. It builds
 * render contexts over it and walks a path of names to collect each level's display text.
 */
#include "support/widget_catalogue.h"

#include <gtest/gtest.h>

#include "catalogue/link.h"
#include "render/member_text.h"

namespace velmora::test {

WidgetCatalogue::WidgetCatalogue()
{
    // The type prefix is updated only after the catalogue has been loaded and linked.
    model.Catalogue.LoadFromFile(FileName(), model.LibraryTitle);
    LinkCatalogue(model.Catalogue);
    model.UpdateTypePrefix();
}

std::string WidgetCatalogue::FileName()
{
    return std::string(VELMORA_TEST_DATA_DIR) + "/render/widgets.txt";
}

RenderContext WidgetCatalogue::Context(ScriptLanguage language, bool showParameters, bool showResult) const
{
    RenderContext ctx;
    ctx.Language = language;
    ctx.ShowParameters = showParameters;
    ctx.ShowResult = showResult;
    ctx.TypePrefix = model.TypePrefix;
    ctx.Catalogue = &model.Catalogue;
    return ctx;
}

WidgetCatalogue::Node WidgetCatalogue::Find(std::initializer_list<std::string_view> names,
                                            const RenderContext& ctx) const
{
    Node node;
    const TParamlist* list = &model.Catalogue;
    bool root = true;
    for (std::string_view name : names) {
        // An entry with no member list ends the walk: any further name counts as missing.
        const int index = list ? list->IndexOf(name) : -1;
        if (index < 0) {
            ADD_FAILURE() << "no node " << name << " in the widget catalogue";
            // Returns an empty node so the test sees no texts after the reported failure.
            return {};
        }
        node.entry = list->Entry(index);
        node.texts.push_back(NodeText(list->Name(index), node.entry, root, ctx));
        // Only the first name is rendered as a root.
        list = node.entry ? node.entry->Members : nullptr;
        root = false;
    }
    return node;
}

} // namespace velmora::test
