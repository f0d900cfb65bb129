#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "catalogue/name_index.h"
#include "render/render_context.h"

namespace velmora {

// A linked catalogue as both exports see it: which types are enumerations,
// which one is the application object, and a lookup of types by name. It
// borrows the model, which must outlive it and stay unchanged meanwhile.
class ExportModel {
public:
    explicit ExportModel(const CatalogueModel& model);
    ExportModel(const ExportModel&) = delete;
    ExportModel& operator=(const ExportModel&) = delete;

    const TParamlist& Catalogue() const { return model_.Catalogue; }
    const std::string& Title() const { return model_.LibraryTitle; }
    const std::string& TypePrefix() const { return model_.TypePrefix; }

    // The tree's texts in `language` with parameters and results shown.
    RenderContext Context(ScriptLanguage language) const;

    // The index of the application type, or -1.
    int ApplicationType() const { return application_; }
    bool IsEnumeration(int type) const { return enumerations_[static_cast<size_t>(type)]; }

    // The type a parameter or result type names (letter case ignored, the
    // first of equal names), or -1.
    int FindType(std::string_view name) const { return index_.Find(name); }

private:
    const CatalogueModel& model_;
    NameIndex index_;
    std::vector<bool> enumerations_;
    int application_ = -1;
};

} // namespace velmora
