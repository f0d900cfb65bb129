/*
 * Builds the copy statement of a member's path in Visual Basic, Delphi and JavaScript. The
 * constructor makes one TreeFinder per language once. Each Texts call then, per language, takes
 * the shortest tree path, renders each node's text and joins the nodes with the script path
 * builder.
 */
#include "export/member_path.h"

#include "render/member_text.h"
#include "render/script_path.h"

namespace velmora {

namespace {

constexpr ScriptLanguage kLanguages[] = {ScriptLanguage::VisualBasic, ScriptLanguage::Delphi,
                                         ScriptLanguage::JavaScript};

} // namespace

ReferencePaths::ReferencePaths(const ExportModel& model) : model_(model)
{
    finders_.reserve(std::size(kLanguages));
    for (const ScriptLanguage language : kLanguages)
        finders_.emplace_back(model.Catalogue(), TreeFilters{}, model.Context(language));
}

std::array<std::string, 3> ReferencePaths::Texts(int type, int member) const
{
    std::array<std::string, 3> texts;
    // A page of a large type renders thousands of paths: the node texts'
    // buffers are reused.
    std::vector<std::string> nodeTexts;
    for (const ScriptLanguage language : kLanguages) {
        // finders_ is filled in kLanguages order but indexed here by the enum's value, so the two
        // orders must agree for each language to use its own finder and result slot.
        const auto l = static_cast<size_t>(language);
        const RenderContext ctx = model_.Context(language);
        const TreePath path = finders_[l].ShortestPath(finders_[l].MatchOf(type, member));
        nodeTexts.resize(path.size());
        for (size_t i = 0; i < path.size(); ++i) {
            nodeTexts[i].clear();
            // Only the first node (i == 0) is rendered as the path's root.
            AppendNodeText(nodeTexts[i], path[i].Name(), path[i].Entry(), i == 0, ctx);
        }
        texts[l] = FinishCopyText(BuildScriptPath(nodeTexts, path.back().Entry(), ctx), language);
    }
    return texts;
}

} // namespace velmora
