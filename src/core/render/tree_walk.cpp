/*
 * Decides which roots and members the filters hide, and walks the visible object tree in
 * pre-order. An explicit stack of member lists is used, so the depth limit, not recursion, bounds
 * shared or cyclic member lists. Each level's display text is built into a reused buffer and
 * handed to the visitor together with the texts of the levels above it.
 */
#include "render/tree_walk.h"

#include <vector>

#include "render/member_text.h"
#include "render/text_ops.h"

namespace velmora {

bool HidesRoot(const TreeFilters& filters, std::string_view name, const RenderContext& ctx)
{
    return filters.HideConstants && text::BeginsWith(name, ctx.TypePrefix);
}

bool HidesMember(const TreeFilters& filters, const TLibentry* entry)
{
    // A null entry is never hidden, so nodes without an entry stay in the tree.
    return filters.HideMethods && entry && entry->IsMethod;
}

void WalkTree(const TParamlist& catalogue, const TreeWalkOptions& options, const RenderContext& ctx,
              const TreeNodeVisitor& visit)
{
    struct Frame {
        const TParamlist* list;
        int next;
    };
    std::vector<Frame> open;
    // The display texts of the open levels; each buffer is reused by the
    // next node of its level.
    std::vector<std::string> texts(1);

    for (const auto& root : catalogue.Items()) {
        // A hidden root is skipped together with everything under it.
        if (HidesRoot(options, root.Name, ctx)) continue;
        const TLibentry* rootEntry = root.Entry.get();
        texts[0].clear();
        AppendNodeText(texts[0], root.Name, rootEntry, true, ctx);
        visit(0, std::span<const std::string>(texts.data(), 1), rootEntry);
        // A depth below 1 shows roots only; a root's member list is opened without the
        // ReturnsObject test that members must pass.
        if (options.Depth < 1 || !rootEntry || !rootEntry->Members) continue;

        open.push_back({rootEntry->Members, 0});
        while (!open.empty()) {
            Frame& frame = open.back();
            if (frame.next >= frame.list->Count()) {
                open.pop_back();
                continue;
            }
            const auto& item = frame.list->Items()[static_cast<size_t>(frame.next++)];
            const TLibentry* entry = item.Entry.get();
            if (HidesMember(options, entry)) continue;

            // The level equals the number of open frames: a root's members are level 1, and their
            // members are level 2.
            const size_t level = open.size();
            if (texts.size() <= level) texts.resize(level + 1);
            texts[level].clear();
            AppendNodeText(texts[level], item.Name, entry, false, ctx);
            visit(level, std::span<const std::string>(texts.data(), level + 1), entry);
            // With Depth 3 a level-3 node is visited but never opened, so nothing deeper than
            // Depth appears.
            if (level < static_cast<size_t>(options.Depth) && entry && entry->ReturnsObject && entry->Members)
                open.push_back({entry->Members, 0});
        }
    }
}

} // namespace velmora
