#pragma once

namespace velmora {

// A family of products whose enumeration types and constants share a name
// prefix. A library title that contains the family's word belongs to it.
struct ProductFamily {
    const char* titleWord;
    const char* typePrefix;
};

// The families in the order the title is tested: the first match wins.
inline constexpr ProductFamily kInDesignFamily{"InDesign", "id"};
inline constexpr ProductFamily kPhotoShopFamily{"PhotoShop", "Ps"};
inline constexpr ProductFamily kIllustratorFamily{"Illustrator", "Ai"};
inline constexpr const ProductFamily* kProductFamilies[] = {&kInDesignFamily, &kPhotoShopFamily, &kIllustratorFamily};

// A product entry of the Load menu: what the menu shows, what the registry is
// asked for, and which prefix its enumerations carry.
struct Product {
    const char* menuName;          // the menu entry's name
    const char* caption;           // shown in the menu; the title until the library gives its own
    const char* progId;            // a program identifier, or a braced class identifier
    const ProductFamily* family;   // null: the prefix of the previous load stays
    bool visibleAtStart;
};

// The products in menu order. The settings store a Load menu entry by its
// position, so the order is part of the settings file's format.
inline constexpr Product kProducts[] = {
    {"CS", "InDesign CS", "InDesign.Application.CS", &kInDesignFamily, true},
    {"CS2", "InDesign CS2", "InDesign.Application.CS2", &kInDesignFamily, true},
    {"InCopyCS1", "InCopy CS", "InCopy.Application.CS", nullptr, true},
    {"InCopyCS2", "InCopy CS2", "InCopy.Application.CS2", nullptr, true},
    {"InDesignCS31", "InDesign CS3", "InDesign.Application.CS3", &kInDesignFamily, true},
    {"InDesignCS41", "InDesign CS4", "InDesign.Application.CS4", &kInDesignFamily, true},
    {"InDesignCS51", "InDesign CS5", "InDesign.Application.CS5", &kInDesignFamily, true},
    {"Illustrator", "Illustrator", "Illustrator.Application.2", &kIllustratorFamily, false},
    {"Photosh", "PhotoShop CS", "Photoshop.Application", &kPhotoShopFamily, false},
    {"Acrobat", "Acrobat", "{9B4CD3E6-4981-101B-9CA8-9240CE2738AE}", nullptr, false},
};
inline constexpr int kProductCount = static_cast<int>(sizeof kProducts / sizeof kProducts[0]);

// The caption of the Load menu's last entry, which reads a file the user
// chooses; also the default title of a library read from the command line.
inline constexpr const char* kManualLoadCaption = "Load typelib manually";

} // namespace velmora
