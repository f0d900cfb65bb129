/*
 * Works out, once at construction, the per-type facts both exports share, taking them from the
 * borrowed catalogue.
 */
#include "export/export_model.h"

#include "export/type_roles.h"

namespace velmora {

ExportModel::ExportModel(const CatalogueModel& model) : model_(model), index_(model.Catalogue)
{
    const TParamlist& catalogue = model.Catalogue;
    enumerations_.reserve(static_cast<size_t>(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i)
        enumerations_.push_back(IsEnumerationType(catalogue.Name(i), catalogue.Entry(i), model.TypePrefix));
    application_ = FindApplicationType(catalogue, Context(ScriptLanguage::JavaScript));
}

// The context points into model_ and index_, so it is valid only while this ExportModel lives.
RenderContext ExportModel::Context(ScriptLanguage language) const
{
    RenderContext ctx;
    ctx.Language = language;
    ctx.TypePrefix = model_.TypePrefix;
    ctx.Catalogue = &model_.Catalogue;
    ctx.CatalogueIndex = &index_;
    return ctx;
}

} // namespace velmora
