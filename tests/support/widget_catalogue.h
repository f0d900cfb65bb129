#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "render/render_context.h"

namespace velmora::test {

// The widget example catalogue of tests/data/render/widgets.txt, loaded and
// linked as the window loads a catalogue file: Application.Widgets (a
// Widgets collection with Add, Item, Count and Parent), Widget.Parts, the
// Parts collection with Item, Part.Close, WidgetPreference.Size and the
// enumeration idWidgetKind with idSquareKind.
class WidgetCatalogue {
public:
    WidgetCatalogue();

    static std::string FileName();

    RenderContext Context(ScriptLanguage language, bool showParameters = true, bool showResult = true) const;

    // A node given by the names from its root down: the display texts from
    // the root to the node, and the node's entry. Fails the test (and gives
    // no texts) when a name is missing.
    struct Node {
        std::vector<std::string> texts;
        TLibentry* entry = nullptr;
    };
    Node Find(std::initializer_list<std::string_view> names, const RenderContext& ctx) const;

    CatalogueModel model;
};

} // namespace velmora::test
