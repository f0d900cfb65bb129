/*
 * Turns a tree path into text: each step is rendered as the tree shows it, only the first as a
 * root, and the copy text joins all steps into a script path for the last node's entry.
 */
#include "render/tree_path.h"

#include "render/member_text.h"
#include "render/script_path.h"

namespace velmora {

std::vector<std::string> TreePathTexts(const TreePath& path, const RenderContext& ctx)
{
    std::vector<std::string> texts;
    texts.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) texts.push_back(NodeText(path[i].Name(), path[i].Entry(), i == 0, ctx));
    return texts;
}

std::string TreePathCopyText(const TreePath& path, const RenderContext& ctx)
{
    if (path.empty()) return {};
    return FinishCopyText(BuildScriptPath(TreePathTexts(path, ctx), path.back().Entry(), ctx), ctx.Language);
}

} // namespace velmora
