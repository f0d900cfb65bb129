/*
 * Settings are collected on TVraagBoxDlg. LayoutInput gathers them, with measurements of both
 * fonts and the desktop's state, into a layout input. LayoutQuestionBox turns that input into
 * geometry. A TVraagForm is built for each showing, filled with that geometry and run modally.
 * DialogDesktop::Current supplies the live screens, pointer and platform through functions that
 * are called only when needed. After every showing, EndShowing clears the lines and captions and
 * restores the defaults.
 */
#include "shell/question_box.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include "shell/question_box_form.h"

namespace velmora {

namespace {

// Member pointers to the five captions that can take a language default, so reset and caption
// lookup loop over them. Button6Text is left out.
QString TVraagBoxDlg::*const kButtonTexts[5] = {&TVraagBoxDlg::Button1Text, &TVraagBoxDlg::Button2Text,
                                                &TVraagBoxDlg::Button3Text, &TVraagBoxDlg::Button4Text,
                                                &TVraagBoxDlg::Button5Text};

} // namespace

DialogDesktop DialogDesktop::Current()
{
    DialogDesktop d;
    d.ScreenWidth = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen the width is 0, and callers pass that on as it is.
        return screen ? screen->geometry().width() : 0;
    };
    d.Monitors = [] {
        std::vector<Monitor> monitors;
        for (const QScreen* screen : QGuiApplication::screens())
            monitors.push_back({screen->geometry(), screen->availableGeometry()});
        return monitors;
    };
    d.Pointer = [] { return QCursor::pos(); };
    // True on any platform whose name starts with "wayland".
    d.PlacedByCompositor = [] { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); };
    return d;
}

TVraagBoxDlg::TVraagBoxDlg(QWidget* owner, DialogDesktop desktop)
    : QObject(owner), owner_(owner), desktop_(std::move(desktop))
{
    ResetDefaults();
}

TVraagBoxDlg::~TVraagBoxDlg() = default;  // Tekstfont is the caller's

void TVraagBoxDlg::SetWithImage(bool value)
{
    withImage_ = value;
    // Restores the default picture only when it was none, and SetImage ignores that while images
    // are off.
    if (image_ == imNone) SetImage(imDefault);
}

void TVraagBoxDlg::SetImage(TuImage value)
{
    // While images are off, any value stores none. Turning images on later through SetWithImage
    // then brings the default picture back.
    if (!withImage_) {
        image_ = imNone;
        return;
    }
    image_ = value;
    if (value == imNone) withImage_ = false;
}

void TVraagBoxDlg::ResetDefaults()
{
    for (QString TVraagBoxDlg::*text : kButtonTexts) this->*text = QLatin1String(kDefaultCaptionWord);
    ButtonPos = posDefault;
    SetWithImage(true);
    TextBevelInner = bvLowered;
    TextBevelOuter = bvNone;
    // The screen width is read now, so the default maximum follows the primary screen at each
    // reset.
    TextMaxWidth = ScreenDefaultTextMaxWidth(desktop_.ScreenWidth ? desktop_.ScreenWidth() : 0);
    TextWidth = twAuto;
    AtMousePos = true;
    NrOfButtons = 0;
    FormColor = QGuiApplication::palette().color(QPalette::Button);
    TextBackgroundColor = FormColor;
}

void TVraagBoxDlg::AddLine(const QString& text)
{
    lines_ << text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

int TVraagBoxDlg::ShowMessageBox()
{
    // An empty box still gets one line of two spaces, so the text area is never empty.
    if (lines_.isEmpty()) AddLine(QStringLiteral("  "));
    if (withImage_ && image_ == imDefault) picture_ = imInfo;
    // OK is set only when no buttons were asked for; otherwise the caller's Button1Text stays, and
    // the count is forced to one either way.
    if (NrOfButtons == 0) Button1Text = QStringLiteral("&OK");
    // The one button of a message answers Esc, whatever it says.
    cancelMarked_ = {};
    cancelMarked_[0] = true;
    NrOfButtons = 1;
    SetButtonCaptions(CaptionMode::Message);
    return LayoutAndShow();
}

void TVraagBoxDlg::SetButtonCaptions(CaptionMode mode)
{
    captions_ = CaptionsFor(mode);
}

std::array<QString, kQuestionButtons> TVraagBoxDlg::CaptionsFor(CaptionMode mode) const
{
    std::array<QString, kQuestionButtons> captions;
    for (int i = 0; i < 5; ++i) {
        const QString& text = this->*kButtonTexts[i];
        // A caption equal to the placeholder word becomes the language's caption for its position
        // and mode; any other text is used as written.
        captions[i] = text == QLatin1String(kDefaultCaptionWord) ? DefaultCaption(Language, i, mode) : text;
    }
    captions[5] = Button6Text;
    return captions;
}

QSize TVraagBoxDlg::MeasureText(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.lineSpacing()};
}

QFont TVraagBoxDlg::FormFont() const
{
    // The box speaks in its owner's window's font.
    QFont font = owner_ ? owner_->window()->font() : QApplication::font();
    // The font name applies to the box only when no text font is set.
    if (!Tekstfont && !VraagFontname.isEmpty()) font.setFamily(VraagFontname);
    return font;
}

QFont TVraagBoxDlg::TextFont() const
{
    if (Tekstfont) return *Tekstfont;
    QFont font(VraagFontname.isEmpty() ? QStringLiteral("Trebuchet MS") : QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

QuestionBoxInput TVraagBoxDlg::LayoutInput() const
{
    QuestionBoxInput in;
    in.Lines = lines_;
    const auto measure = [](const QFont& font) {
        const QFontMetrics metrics(font);
        return TextMeasure{[metrics](const QString& text) { return metrics.horizontalAdvance(text); },
                           metrics.lineSpacing()};
    };
    in.Text = measure(TextFont());
    in.Buttons = measure(FormFont());
    // Captions fixed by SetButtonCaptions win; otherwise they are worked out again as a
    // question's.
    in.Captions = captions_ ? *captions_ : CaptionsFor(CaptionMode::Question);
    in.NrOfButtons = NrOfButtons;
    in.ButtonPos = ButtonPos;
    in.WithImage = withImage_;
    in.TextWidth = TextWidth;
    in.TextMaxWidth = TextMaxWidth;
    in.ScreenWidth = desktop_.ScreenWidth ? desktop_.ScreenWidth() : 0;
    // Without a pointer function the anchor stays unset, as it does when AtMousePos is false.
    if (AtMousePos && desktop_.Pointer) in.Anchor = desktop_.Pointer();
    if (owner_) {
        const QWidget* window = owner_->window();
        // A top-level owner gives its outer frame. A child widget gives its own area, mapped to
        // screen coordinates.
        in.Owner = owner_ == window ? window->frameGeometry()
                                    : QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
    }
    if (desktop_.Monitors) in.Monitors = desktop_.Monitors();
    in.PlacedByCompositor = desktop_.PlacedByCompositor && desktop_.PlacedByCompositor();
    return in;
}

int TVraagBoxDlg::LayoutAndShow()
{
    // Whatever happens, the form goes and the settings are reset.
    struct EndOfShowing {
        TVraagBoxDlg* box;
        // Runs on every exit from LayoutAndShow, including a thrown exception.
        ~EndOfShowing() { box->EndShowing(); }
    } end{this};

    const QuestionBoxInput input = LayoutInput();
    const QuestionBoxLayout layout = LayoutQuestionBox(input);
    QuestionBoxLook look;
    look.FormColor = FormColor;
    look.TextBackgroundColor = TextBackgroundColor;
    look.TextBevelInner = TextBevelInner;
    look.TextBevelOuter = TextBevelOuter;
    look.FormFont = FormFont();
    look.TextFont = TextFont();
    look.Captions = input.Captions;
    // Cancel marks are computed for the number of buttons the layout actually placed.
    look.CancelMarked = MarkCancelButtons(input.Captions, static_cast<int>(layout.Buttons.size()), cancelMarked_);
    look.Picture = picture_;
    // An info, question or error image set by the caller overrides the picture chosen by
    // ShowMessageBox; any other value leaves that picture.
    if (withImage_ && (image_ == imInfo || image_ == imQuestion || image_ == imError)) look.Picture = image_;

    // The owner may go while the box is up (and take the form with it).
    QPointer<TVraagForm> form = new TVraagForm(owner_);
    form->Apply(layout, look);
    const int result = form->exec();
    // If the owner destroyed the form during exec, the pointer is null here and deleting it does
    // nothing.
    delete form.data();
    return result;
}

void TVraagBoxDlg::EndShowing()
{
    lines_.clear();
    captions_.reset();
    cancelMarked_ = {};
    picture_ = imNone;
    // Lines, fixed captions, cancel marks and picture are cleared first; Language, Button6Text,
    // Tekstfont and VraagFontname are not touched by ResetDefaults.
    ResetDefaults();
}

} // namespace velmora
