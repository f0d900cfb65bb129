#pragma once

namespace velmora {

// The entries of the Load menu, in menu order. Positions 0 to 9 are the
// products (tag t uses program identifier t + 1 of the registry lookup),
// position 10 the manual entry; the separator and "Exit" follow.
struct LoadMenuEntry {
    const char* name;     // object name of the action
    const char* caption;
    int tag;
    bool visibleAtStart;
};

inline constexpr LoadMenuEntry kLoadMenuEntries[] = {
    {"CS", "InDesign CS", 0, true},
    {"CS2", "InDesign CS2", 1, true},
    {"InCopyCS1", "InCopy CS", 2, true},
    {"InCopyCS2", "InCopy CS2", 3, true},
    {"InDesignCS31", "InDesign CS3", 4, true},
    {"InDesignCS41", "InDesign CS4", 5, true},
    {"InDesignCS51", "InDesign CS5", 6, true},
    {"Illustrator", "Illustrator", 7, false},
    {"Photosh", "PhotoShop CS", 8, false},
    {"Acrobat", "Acrobat", 9, false},
    {"Loadtylibmanually1", "Load typelib manually", 99, true},
};
inline constexpr int kLoadMenuEntryCount = sizeof kLoadMenuEntries / sizeof kLoadMenuEntries[0];
inline constexpr int kManualTag = 99;
// Entries of the whole menu, with the separator and "Exit".
inline constexpr int kLoadMenuSize = kLoadMenuEntryCount + 2;

} // namespace velmora
