#include "export/member_path.h"

#include "render/member_text.h"
#include "render/script_path.h"

namespace velmora {

namespace {

std::vector<PathNode> PathUnderOwnType(const ExportModel& model, int type, int member)
{
    const TLibentry* entry = model.Catalogue().Entry(type);
    return {PathNode{&model.Catalogue(), type}, PathNode{entry ? entry->Members : nullptr, member}};
}

} // namespace

std::vector<PathNode> ReferencePath(const ExportModel& model, int type, int member)
{
    // The shortest path from the application object belongs here once the
    // find of the core gives it for a member.
    return PathUnderOwnType(model, type, member);
}

std::array<std::string, 3> PathTexts(const ExportModel& model, const std::vector<PathNode>& path)
{
    std::array<std::string, 3> texts;
    std::vector<std::string> nodeTexts(path.size());
    for (const ScriptLanguage language : {ScriptLanguage::VisualBasic, ScriptLanguage::Delphi, ScriptLanguage::JavaScript}) {
        const RenderContext ctx = model.Context(language);
        const TLibentry* entry = nullptr;
        for (size_t i = 0; i < path.size(); ++i) {
            const PathNode& node = path[i];
            entry = node.List ? node.List->Entry(node.Index) : nullptr;
            nodeTexts[i].clear();
            if (node.List) AppendNodeText(nodeTexts[i], node.List->Name(node.Index), entry, i == 0, ctx);
        }
        texts[static_cast<size_t>(language)] = FinishCopyText(BuildScriptPath(nodeTexts, entry, ctx), language);
    }
    return texts;
}

} // namespace velmora
