#pragma once

namespace velmora {

// Where the completion pop-up stands in the tree's area (whose top-left
// corner the tree fills), in pixels.
struct CompletionPlacement {
    int Top = 0;
    int Height = 0;
    // The nodes do not all fit into the tree's area: the pop-up is cut to
    // it and scrolls.
    bool ScrollBar = false;
};

// The pop-up's fixed column in the tree's area and its node height.
constexpr int kCompletionLeft = 163;
constexpr int kCompletionWidth = 254;
constexpr int kCompletionNodeHeight = 18;
// The frame around the nodes: two pixels on each side.
constexpr int kCompletionFrame = 2;

struct CompletionGeometryInput {
    // The bottom edge of the node the pop-up is shown for (one past its last
    // pixel row), and that node's height.
    int NodeBottom = 0;
    int NodeHeight = kCompletionNodeHeight;
    int TreeHeight = 0;
    // The number of nodes: headings and their constants.
    int NodeCount = 0;
    // Opened from the tree (it has the focus): under its node, or above it
    // when it would pass the tree's bottom. Opened from the editor: standing
    // on the bottom edge of the tree's area, directly above the editor line.
    bool TreeHasFocus = false;
};

// The pop-up is exactly as high as its nodes plus the frame. A pop-up
// higher than the tree's area would hide its first nodes (and the focused
// one with them) under the area's top edge: it is cut to the area instead
// and scrolls, and it never leaves the area above or below.
CompletionPlacement PlaceCompletion(const CompletionGeometryInput& in);

} // namespace velmora
