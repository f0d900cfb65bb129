#pragma once

#include <QString>

#include <array>

namespace velmora {

// The settings of the question box, with the names and the order of values
// its callers know from the component's published properties.
enum TButtonPos { posDefault, posBottom, posRight };
enum TuImage { imDefault, imNone, imQuestion, imInfo, imError };
enum TLanguage { lgEnglish, lgNederlands, lgDeutsch };
enum TTextWidth { twAuto, twMaxWidth };
// The bevels of the text panel: none, lowered, raised, or a blank line.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Button 1 says OK in a message box and Yes in a question.
enum class CaptionMode { Message, Question };

inline constexpr int kQuestionButtons = 6;

// What a showing returns when button i (0-based) closes the box: yes/OK,
// no, yes to all, no to all, stop, and the free caption.
inline constexpr std::array<int, kQuestionButtons> kButtonModalResult = {6, 7, 4, 5, 3, 1};

// The word that asks for the language's own caption (exactly so spelled).
inline constexpr char kDefaultCaptionWord[] = "Default";

// The language's caption of button `button` (0 to 4); button 6 has none.
QString DefaultCaption(TLanguage language, int button, CaptionMode mode);

// The text with every "&" (the accelerator mark) removed.
QString StripAccelerators(const QString& text);

// The maximum width of a text line before it wraps, for a screen `screenWidth`
// pixels wide: five twelfths of it, rounded to the nearest integer with a
// half going to the even neighbour. A screen too small to give a width of at
// least one pixel (or none at all) is taken as 640 wide, so the result can
// always be divided by.
int ScreenDefaultTextMaxWidth(int screenWidth);

} // namespace velmora
