#include "render/tree_find.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <unordered_map>

#include "render/member_text.h"
#include "render/script_path.h"
#include "render/text_ops.h"

namespace velmora {

namespace {

// Whether a step calls a method. A call acts (opens a file, adds an object),
// so of ways of one length those that only read come first. A collection's
// Item(Index) is written as an index and counts as reading.
bool Calls(std::string_view name, const TLibentry& entry)
{
    return entry.IsMethod && !(text::EqualsIgnoringCase(name, "Item") && entry.ParamNames == "Index");
}

// The script path of a root node alone.
std::string RootPath(std::string_view name, const TLibentry* entry, const RenderContext& ctx)
{
    const std::string text = NodeText(name, entry, true, ctx);
    return BuildScriptPath(std::span<const std::string>(&text, 1), entry, ctx);
}

} // namespace

TreeFinder::TreeFinder(const TParamlist& catalogue, const TreeFilters& filters, const RenderContext& ctx)
    : catalogue_(catalogue), filters_(filters)
{
    const auto& types = catalogue.Items();
    const size_t count = types.size();
    rootHidden_.resize(count);
    holderDepth_.assign(count, -1);
    ways_.resize(count);

    // The names as the language renders them, for a find in its words.
    nameBase_.resize(count);
    renderedStart_.push_back(0);
    std::string name;
    const auto addRendered = [&](std::string_view stored, bool typeName) {
        name.clear();
        AppendRenderName(name, stored, typeName, ctx);
        if (!text::EqualsIgnoringCase(name, stored)) rendered_ += name;
        renderedStart_.push_back(static_cast<uint32_t>(rendered_.size()));
    };
    std::unordered_map<const TParamlist*, int> typeOfList;
    typeOfList.reserve(count);
    for (size_t t = 0; t < count; ++t) {
        nameBase_[t] = static_cast<uint32_t>(renderedStart_.size() - 1);
        rootHidden_[t] = HidesRoot(filters, types[t].Name, ctx);
        addRendered(types[t].Name, true);
        if (const TParamlist* members = MembersOf(static_cast<int>(t))) {
            typeOfList.emplace(members, static_cast<int>(t));
            for (const auto& member : members->Items()) addRendered(member.Name, false);
        }
    }

    // The start roots, in catalogue order.
    std::vector<int> queue;
    const std::string application = RootPath("Application", nullptr, ctx);
    for (size_t t = 0; t < count; ++t)
        if (!rootHidden_[t] && RootPath(types[t].Name, types[t].Entry.get(), ctx) == application)
            queue.push_back(static_cast<int>(t));
    hasApplicationRoot_ = !queue.empty();
    if (!hasApplicationRoot_)
        for (size_t t = 0; t < count; ++t)
            if (!rootHidden_[t]) queue.push_back(static_cast<int>(t));
    for (const int t : queue) holderDepth_[static_cast<size_t>(t)] = 0;

    // Breadth-first over types. The queue holds each level's types in the
    // order in which their first ways win a tie, and each member list is read
    // in that order too (reading members, then calls, each in catalogue
    // order), so the first way found to a type is the one that wins.
    for (size_t next = 0; next < queue.size(); ++next) {
        const int parent = queue[next];
        const TParamlist* members = MembersOf(parent);
        if (!members) continue;
        const int depth = holderDepth_[static_cast<size_t>(parent)] + 1;
        const auto& items = members->Items();
        for (size_t pass = 0; pass < 2 * items.size(); ++pass) {
            const bool calls = pass >= items.size();
            const size_t k = calls ? pass - items.size() : pass;
            const TLibentry* entry = items[k].Entry.get();
            if (!entry || !entry->ReturnsObject || !entry->Members || HidesMember(filters, entry)) continue;
            if (Calls(items[k].Name, *entry) != calls) continue;
            const auto found = typeOfList.find(entry->Members);
            if (found == typeOfList.end()) continue;
            const auto type = static_cast<size_t>(found->second);
            if (holderDepth_[type] < 0) {
                holderDepth_[type] = depth;
                queue.push_back(found->second);
            }
            if (holderDepth_[type] == depth) ways_[type].push_back({parent, static_cast<int>(k)});
        }
    }
}

const TParamlist* TreeFinder::MembersOf(int type) const
{
    const TLibentry* entry = catalogue_.Items()[static_cast<size_t>(type)].Entry.get();
    return entry ? entry->Members : nullptr;
}

bool TreeFinder::NameMatches(const NamePattern& pattern, size_t nameIndex, std::string_view name) const
{
    if (pattern.Matches(name)) return true;
    const uint32_t from = renderedStart_[nameIndex];
    const uint32_t to = renderedStart_[nameIndex + 1];
    return from != to && pattern.Matches(std::string_view(rendered_).substr(from, to - from));
}

bool TreeFinder::HeldByMatchingMember(const NamePattern& pattern, int type) const
{
    const auto& ways = ways_[static_cast<size_t>(type)];
    if (ways.empty()) return false;
    const Way& way = ways.front();
    return NameMatches(pattern, nameBase_[static_cast<size_t>(way.Parent)] + 1 + static_cast<size_t>(way.Member),
                       MembersOf(way.Parent)->Name(way.Member));
}

std::vector<FindMatch> TreeFinder::Find(const NamePattern& pattern) const
{
    std::vector<FindMatch> found;
    const auto& types = catalogue_.Items();
    for (size_t t = 0; t < types.size(); ++t) {
        const bool reached = holderDepth_[t] >= 0;
        if (!reached && rootHidden_[t]) continue;
        const int type = static_cast<int>(t);
        const int depth = reached ? holderDepth_[t] : 0;
        if (NameMatches(pattern, nameBase_[t], types[t].Name) && !HeldByMatchingMember(pattern, type))
            found.push_back({type, -1, depth, reached});
        const TParamlist* members = MembersOf(type);
        if (!members) continue;
        const auto& items = members->Items();
        for (size_t m = 0; m < items.size(); ++m) {
            if (HidesMember(filters_, items[m].Entry.get())) continue;
            if (NameMatches(pattern, nameBase_[t] + 1 + m, items[m].Name))
                found.push_back({type, static_cast<int>(m), depth + 1, reached});
        }
    }
    // Found in catalogue order; a stable sort keeps that order among equals.
    std::stable_sort(found.begin(), found.end(), [](const FindMatch& a, const FindMatch& b) {
        if (a.Reachable != b.Reachable) return a.Reachable;
        return a.Reachable && a.Depth < b.Depth;
    });
    return found;
}

FindMatch TreeFinder::MatchOf(int type, int member) const
{
    const int holder = holderDepth_[static_cast<size_t>(type)];
    const bool reached = holder >= 0;
    return {type, member, (reached ? holder : 0) + (member >= 0 ? 1 : 0), reached};
}

const TLibentry* TreeFinder::EntryOf(const FindMatch& match) const
{
    if (match.Member < 0) return catalogue_.Entry(match.Type);
    return MembersOf(match.Type)->Entry(match.Member);
}

TreePath TreeFinder::ShortestPath(const FindMatch& match) const
{
    TreePath path;
    int type = match.Type;
    if (match.Reachable) {
        while (holderDepth_[static_cast<size_t>(type)] > 0) {
            const Way& way = ways_[static_cast<size_t>(type)].front();
            path.push_back({MembersOf(way.Parent), way.Member});
            type = way.Parent;
        }
    }
    path.push_back({&catalogue_, type});
    std::reverse(path.begin(), path.end());
    if (match.Member >= 0) path.push_back({MembersOf(match.Type), match.Member});
    return path;
}

void TreeFinder::ForEachShortestPath(const FindMatch& match, const std::function<bool(const TreePath&)>& visit) const
{
    if (!match.Reachable || holderDepth_[static_cast<size_t>(match.Type)] == 0) {
        visit(ShortestPath(match));
        return;
    }

    // The members on some shortest way to the match's type, found backwards
    // from it and kept by the type they belong to; then the ways are walked
    // forwards from their roots, the members of each type in the order of the
    // tie rule, which gives the paths in that order and never enters a member
    // that leads nowhere.
    struct Down {
        bool Calls;
        int Member;
        int Type;  // the type the member holds
    };
    std::unordered_map<int, std::vector<Down>> down;
    std::vector<int> starts;
    std::vector<int> pending{match.Type};
    while (!pending.empty()) {
        const int type = pending.back();
        pending.pop_back();
        for (const Way& way : ways_[static_cast<size_t>(type)]) {
            auto [below, fresh] = down.try_emplace(way.Parent);
            const auto& item = MembersOf(way.Parent)->Items()[static_cast<size_t>(way.Member)];
            below->second.push_back({Calls(item.Name, *item.Entry), way.Member, type});
            if (!fresh) continue;
            (holderDepth_[static_cast<size_t>(way.Parent)] == 0 ? starts : pending).push_back(way.Parent);
        }
    }
    std::sort(starts.begin(), starts.end());
    for (auto& [type, members] : down)
        std::sort(members.begin(), members.end(),
                  [](const Down& a, const Down& b) { return std::tie(a.Calls, a.Member) < std::tie(b.Calls, b.Member); });

    // One frame per node of the path below the root, so a deep model cannot
    // exhaust the stack.
    struct Frame {
        int Type;
        size_t Next;
    };
    std::vector<Frame> open;
    TreePath path;
    for (const int root : starts) {
        path.assign(1, {&catalogue_, root});
        open.assign(1, {root, 0});
        while (!open.empty()) {
            Frame& frame = open.back();
            if (frame.Type == match.Type) {
                if (match.Member >= 0) path.push_back({MembersOf(match.Type), match.Member});
                if (!visit(path)) return;
                if (match.Member >= 0) path.pop_back();
                open.pop_back();
                path.pop_back();
                continue;
            }
            const std::vector<Down>& below = down.at(frame.Type);
            if (frame.Next == below.size()) {
                open.pop_back();
                path.pop_back();
                continue;
            }
            const Down step = below[frame.Next++];
            path.push_back({MembersOf(frame.Type), step.Member});
            open.push_back({step.Type, 0});
        }
    }
}

} // namespace velmora
