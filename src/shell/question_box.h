#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "shell/question_box_layout.h"

class QWidget;

namespace velmora {

// What the question box asks of the desktop when it resets and when it is
// laid out, so tests can stand in for screens and the pointer.
struct DialogDesktop {
    std::function<int()> ScreenWidth;  // the primary screen's
    std::function<std::vector<Monitor>()> Monitors;
    std::function<QPoint()> Pointer;
    // Whether the window system places windows itself (Wayland): the box is
    // then only made transient for its owner.
    std::function<bool()> PlacedByCompositor;

    static DialogDesktop Current();
};

// The question box: collects lines of text, then shows them in a borderless
// box on top of everything with a picture and up to six buttons, sized to the
// text and placed at the mouse pointer or centred on the owner. Each showing
// makes a TVraagForm and destroys it afterwards; then the settings go back to
// their defaults, except Button6Text, Image, Language, Tekstfont and
// VraagFontname, which keep what the caller set.
class TVraagBoxDlg : public QObject {
    Q_OBJECT
public:
    // The component belongs to `owner` (and is freed with it); the box is
    // centred on the owner when it is not placed at the pointer.
    explicit TVraagBoxDlg(QWidget* owner, DialogDesktop desktop = DialogDesktop::Current());
    ~TVraagBoxDlg() override;

    // Captions of buttons 1 to 5; the exact text "Default" stands for the
    // language's caption.
    QString Button1Text;
    QString Button2Text;
    QString Button3Text;
    QString Button4Text;
    QString Button5Text;
    QString Button6Text;  // no language caption; kept over showings
    TButtonPos ButtonPos = posDefault;
    TLanguage Language = lgEnglish;
    int NrOfButtons = 0;
    int TextMaxWidth = 0;  // below 1 counts as the screen's default
    TTextWidth TextWidth = twAuto;
    QColor FormColor;
    QColor TextBackgroundColor;
    TBevelCut TextBevelInner = bvLowered;
    TBevelCut TextBevelOuter = bvNone;
    std::optional<QFont> Tekstfont;  // the text's font, when set
    QString VraagFontname;           // else the box's font name, when set
    bool AtMousePos = true;

    bool WithImage() const { return withImage_; }
    // Stores the value; a picture of none becomes the default picture
    // again (through SetImage, so only while WithImage is true).
    void SetWithImage(bool value);
    TuImage Image() const { return image_; }
    // While WithImage is true, stores the value, and none turns WithImage
    // off; while it is false, stores none whatever the value.
    void SetImage(TuImage value);

    void ResetDefaults();
    // Appends a line; a text with line breaks gives several lines, an empty
    // text an empty line. Lines collect until the box is shown.
    void AddLine(const QString& text);
    // Shows the lines (one blank line when there are none) with the
    // information picture and one OK button, and waits until it is closed.
    int ShowMessageBox();
    // Shows the box with NrOfButtons buttons and returns the result of the
    // button that closed it (see kButtonModalResult). Without a call of
    // SetButtonCaptions before, the captions are those of a question.
    int LayoutAndShow();
    void SetButtonCaptions(CaptionMode mode);

    const QStringList& Lines() const { return lines_; }
    // What the next showing is laid out from.
    QuestionBoxInput LayoutInput() const;
    // The width and line height of a text in a font, as the box measures.
    static QSize MeasureText(const QString& text, const QFont& font);
    // The fonts of the next showing: the box's (and the buttons'), the text's.
    QFont FormFont() const;
    QFont TextFont() const;

private:
    std::array<QString, kQuestionButtons> CaptionsFor(CaptionMode mode) const;
    void EndShowing();

    QPointer<QWidget> owner_;
    DialogDesktop desktop_;
    bool withImage_ = true;
    TuImage image_ = imDefault;
    QStringList lines_;
    std::optional<std::array<QString, kQuestionButtons>> captions_;
    std::array<bool, kQuestionButtons> cancelMarked_{};
    TuImage picture_ = imNone;
};

} // namespace velmora
