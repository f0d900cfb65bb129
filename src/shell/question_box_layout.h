#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "shell/question_box_types.h"

namespace velmora {

// What the layout needs of a font: the width of a text drawn in it, and the
// height of one line of text (its line spacing).
struct TextMeasure {
    std::function<int(const QString&)> Width;
    int LineHeight = 0;
};

// One monitor: its whole area and the part that windows may use.
struct Monitor {
    QRect Geometry;
    QRect WorkArea;
};

// Everything the size and place of the box depend on.
struct QuestionBoxInput {
    QStringList Lines;         // the collected lines, none holding a line break
    TextMeasure Text;          // the text box's font
    TextMeasure Buttons;       // the buttons' font
    std::array<QString, kQuestionButtons> Captions;
    int NrOfButtons = 1;       // taken as 1 to 6
    TButtonPos ButtonPos = posDefault;
    bool WithImage = true;
    TTextWidth TextWidth = twAuto;
    int TextMaxWidth = 0;      // below 1: the screen's default
    int ScreenWidth = 0;       // the primary screen's width
    // Where the box goes: at the anchor (the pointer) when there is one,
    // else centred on the owner's frame, else on the monitor's work area.
    std::optional<QPoint> Anchor;
    QRect Owner;
    std::vector<Monitor> Monitors;
    bool PlacedByCompositor = false;  // Wayland: the position is not ours to set
};

// The box's geometry. The form is in screen coordinates; the text panel,
// the picture and the buttons in the form's; the text box in the panel's.
struct QuestionBoxLayout {
    QRect Form;
    QRect TextPanel;
    QRect TextBox;
    QPoint Picture;                // top left of the 43 × 66 picture
    std::vector<QRect> Buttons;    // buttons 1 to N
    TButtonPos ButtonPos = posBottom;
    int TextMaxWidth = 0;          // the width the lines were measured against
    int MaxLineWidth = 0;
    int LineCount = 0;
    int LineHeight = 0;
    QStringList Rows;              // the lines as the text box shows them, wrapped
    bool Move = true;              // whether Form's position is to be applied
};

inline constexpr int kPictureWidth = 43;
inline constexpr int kPictureHeight = 66;
inline constexpr int kPictureLeft = 20;
inline constexpr int kButtonHeight = 30;
inline constexpr int kButtonWidth = 64;

QuestionBoxLayout LayoutQuestionBox(const QuestionBoxInput& input);

// The rows a line takes in a text box `boxWidth` pixels wide, wrapped at
// blanks (a word wider than the box at characters): a row fits when its
// width plus 2 is at most the box's width. An empty line is one empty row.
QStringList WrapLine(const QString& line, const TextMeasure& measure, int boxWidth);

// The monitor that holds `point`, else the one nearest to it; null when
// there is none.
const Monitor* NearestMonitor(const std::vector<Monitor>& monitors, const QPoint& point);

// Moves `form` into `area`, 2 pixels off an edge it crossed; a form larger
// than the area keeps its left and top edges inside.
QRect KeepInside(QRect form, const QRect& area);

// The buttons (0-based, of the first `shown`) that a showing marks as the
// cancel button: with more than two buttons, each whose caption without
// accelerators is "Cancel"; with fewer, those already marked stay so.
std::array<bool, kQuestionButtons> MarkCancelButtons(const std::array<QString, kQuestionButtons>& captions, int shown,
                                                     std::array<bool, kQuestionButtons> marked);

// The one button (0-based) that Esc clicks: the first shown one marked as the
// cancel button, else the first shown one whose caption is exactly "Cancel",
// "Annuleren", "Stop" or "No"; -1 when none. Hidden buttons never answer.
int EscapeButton(const std::array<QString, kQuestionButtons>& captions, int shown,
                 const std::array<bool, kQuestionButtons>& cancelMarked);

} // namespace velmora
