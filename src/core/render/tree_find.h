#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/paramlist.h"
#include "render/name_pattern.h"
#include "render/render_context.h"
#include "render/tree_path.h"
#include "render/tree_walk.h"

namespace velmora {

// A type or member whose name a find matched, and where its shortest way
// through the object tree ends.
struct FindMatch {
    int Type = 0;           // index in the catalogue
    int Member = -1;        // index in the type's member list; -1: the type itself
    int Depth = 0;          // level of the node the shortest path ends in (0: a root)
    bool Reachable = true;  // under a start root; otherwise the path starts at the match's own type

    friend bool operator==(const FindMatch&, const FindMatch&) = default;
};

// Answers "how do I get to X": the types and members whose names match a
// pattern, each with its shortest way down the object tree from the
// application object.
//
// The ways start at the start roots: the shown roots that the language
// renders as the application object, that is, whose script path is the one a
// root named "Application" has (Application in Visual Basic, app in Delphi
// and JavaScript); with no such root, every shown root. A node's children are
// its entry's member list, which is always some type's, so the search runs
// breadth-first over types: the shortest way to every type's members is found
// once, in the constructor, however many nodes the tree could show for them.
// Of ways of one length the one that comes first wins, compared step by
// step: the earlier root, then a member that reads (a property, or a
// collection's Item, written as an index) before a method that acts (Open,
// Add), then the earlier member in catalogue order.
//
// A member's path ends in its own node. A type's path ends in the node that
// holds an object of the type, whose children are its members: a start root
// is its own; Document is reached as Application.ActiveDocument. A type
// whose shortest path ends in a member that matches too is left out, as that
// member already shows the same node. Matches that no start root reaches get
// a path from their own type's root. Whatever the filters hide is not found:
// a hidden member, and everything of a hidden root unless it is reached
// under a start root.
//
// The finder borrows the catalogue (a linked one) and keeps the language and
// the type prefix of `ctx`: make a new one when the catalogue, the language,
// the type prefix or the filters change. The display options do not matter
// to it; the paths' texts follow whatever context renders them. Once made it
// does not change, so its const members may run on any thread while the
// catalogue stays as it is.
class TreeFinder {
public:
    TreeFinder(const TParamlist& catalogue, const TreeFilters& filters, const RenderContext& ctx);

    // Whether a shown root is rendered as the application object.
    bool HasApplicationRoot() const { return hasApplicationRoot_; }

    // Every shown type and member whose name matches, as stored or as the
    // language renders it (in JavaScript "exportFile" finds Export), ordered
    // by the depth of their shortest path, then catalogue order (a type before
    // its members); the matches no start root reaches come last, in
    // catalogue order. Paths are made only when asked for, so a long result
    // costs little until it is shown.
    std::vector<FindMatch> Find(const NamePattern& pattern) const;

    // What Find reports for a type (`member` -1) or one of its members,
    // whatever their names: the way to a node known by other means.
    FindMatch MatchOf(int type, int member) const;

    // The entry of the matched type or member (for its description).
    const TLibentry* EntryOf(const FindMatch& match) const;

    // The first shortest path of a match, from its root down to its node.
    TreePath ShortestPath(const FindMatch& match) const;

    // Calls `visit` with every shortest path of a match, in the order of the
    // tie rule above (the first is ShortestPath), until it returns false. The
    // path is valid for the call only. Ways can multiply at each level, so
    // callers that show them bound how many they take.
    void ForEachShortestPath(const FindMatch& match, const std::function<bool(const TreePath&)>& visit) const;

private:
    // A member one level up whose node holds an object of a type.
    struct Way {
        int Parent;  // the type whose member list holds the member
        int Member;  // its index there
    };

    const TParamlist* MembersOf(int type) const;
    bool NameMatches(const NamePattern& pattern, size_t nameIndex, std::string_view name) const;
    bool HeldByMatchingMember(const NamePattern& pattern, int type) const;

    const TParamlist& catalogue_;
    TreeFilters filters_;
    bool hasApplicationRoot_ = false;
    std::vector<char> rootHidden_;
    // Per type: the level of the nodes that hold its objects (0 for a start
    // root), or -1 when no start root reaches it.
    std::vector<int> holderDepth_;
    // Per type: the members one level above that hold it, in the order of
    // their shortest ways; the first is the way ShortestPath takes.
    std::vector<std::vector<Way>> ways_;
    // The names as the language renders them, where that differs from the
    // stored name by more than letter case. Names are numbered type by type:
    // a type's own name, then its members'; nameBase_ is each type's first.
    std::vector<uint32_t> nameBase_;
    // Name i's rendered text is rendered_ from renderedStart_[i] to
    // renderedStart_[i + 1]; empty when it is the stored name.
    std::vector<uint32_t> renderedStart_;
    std::string rendered_;
};

} // namespace velmora
