/*
 * Builds and paints the borderless modal form that shows a question box. The constructor creates
 * the text panel with its rows, the three pictures and every button, all hidden. Each button is
 * wired to close the dialog with its own modal result. Apply takes the computed geometry and look,
 * shows only the chosen picture and the buttons the layout placed, and fixes the form's size. The
 * panel, the rows and the form paint themselves with one-pixel bevels from DrawBevel, and Esc goes
 * through reject to the button that EscapeButton selects.
 */
#include "shell/question_box_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "shell/question_box_pictures.h"

namespace velmora {

namespace {

// One bevel, one pixel wide, drawn inside `r`; returns what is left inside it.
QRect DrawBevel(QPainter& p, const QRect& r, TBevelCut cut, const QPalette& palette)
{
    // No bevel takes no pixels, so the same rectangle comes back.
    if (cut == bvNone) return r;
    // Any other cut draws nothing but still gives up one pixel on each side.
    if (cut == bvLowered || cut == bvRaised) {
        const QColor light = palette.color(QPalette::Light);
        const QColor dark = palette.color(QPalette::Dark);
        // Raised is light at the top and left and dark at the bottom and right; lowered is the
        // reverse.
        const QColor& topLeft = cut == bvRaised ? light : dark;
        const QColor& bottomRight = cut == bvRaised ? dark : light;
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    return r.adjusted(1, 1, -1, -1);
}

// The text panel: its colour and its outer and inner bevel.
class TextPanel : public QWidget {
public:
    explicit TextPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Panel2")); }
    QColor Colour;
    TBevelCut Outer = bvNone;
    TBevelCut Inner = bvLowered;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Colour);
        // The outer bevel is drawn first and the inner one inside what it leaves, so each cut that
        // is set takes one pixel per side.
        DrawBevel(p, DrawBevel(p, rect(), Outer, palette()), Inner, palette());
    }
};

// The text box: the rows exactly as the layout wrapped them, one line
// spacing apart, black on the panel's colour. It takes no focus and no
// input, as the text of a message is only there to be read.
class TextRows : public QWidget {
public:
    explicit TextRows(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Tekst"));
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }
    QStringList Rows;
    QColor Colour;
    int LineHeight = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Colour);
        p.setFont(font());
        p.setPen(Qt::black);
        // Baselines fall at the ascent plus the row index times LineHeight. For example, with an
        // ascent of 11 and LineHeight 15, the second row sits at 26.
        const int ascent = QFontMetrics(font()).ascent();
        for (qsizetype i = 0; i < Rows.size(); ++i)
            p.drawText(0, static_cast<int>(i) * LineHeight + ascent, Rows[i]);
    }
};

} // namespace

TVraagForm::TVraagForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("VraagForm"));
    setWindowTitle(QStringLiteral("Vraag"));
    setModal(true);
    textPanel_ = new TextPanel(this);
    tekst_ = new TextRows(textPanel_);
    const char* const pictureNames[3] = {"VraagImage", "FoutImage", "Meldimage"};
    const TuImage pictureKinds[3] = {imQuestion, imError, imInfo};
    for (int i = 0; i < 3; ++i) {
        pictures_[i] = new QLabel(this);
        pictures_[i]->setObjectName(QLatin1String(pictureNames[i]));
        pictures_[i]->setPixmap(QuestionBoxPicture(pictureKinds[i]));
        pictures_[i]->setAttribute(Qt::WA_TranslucentBackground);
        pictures_[i]->hide();
    }
    for (int i = 0; i < kQuestionButtons; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        button->hide();
        // A button closes the dialog with the result for its position, whatever its caption says.
        connect(button, &QPushButton::clicked, this, [this, i] { done(kButtonModalResult[i]); });
        buttons_[i] = button;
    }
}

void TVraagForm::Apply(const QuestionBoxLayout& layout, const QuestionBoxLook& look)
{
    setFont(look.FormFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look.FormColor);
    setPalette(colours);
    // These casts hold because the constructor created these members as TextPanel and TextRows.
    auto* panel = static_cast<TextPanel*>(textPanel_);
    panel->Colour = look.TextBackgroundColor;
    panel->Outer = look.TextBevelOuter;
    panel->Inner = look.TextBevelInner;
    panel->setGeometry(layout.TextPanel);

    auto* text = static_cast<TextRows*>(tekst_);
    text->setFont(look.TextFont);
    text->Rows = layout.Rows;
    text->Colour = look.TextBackgroundColor;
    text->LineHeight = layout.LineHeight;
    text->setGeometry(layout.TextBox);
    // The rows are also kept on the form itself.
    rows_ = layout.Rows;

    picture_ = look.Picture;
    const TuImage pictureKinds[3] = {imQuestion, imError, imInfo};
    for (int i = 0; i < 3; ++i) {
        pictures_[i]->setGeometry(QRect(layout.Picture, QSize(kPictureWidth, kPictureHeight)));
        // All three labels share the picture's place. At most one is visible, and none when the
        // picture is of another kind.
        pictures_[i]->setVisible(pictureKinds[i] == look.Picture);
    }

    captions_ = look.Captions;
    cancelMarked_ = look.CancelMarked;
    shown_ = static_cast<int>(layout.Buttons.size());
    for (int i = 0; i < kQuestionButtons; ++i) {
        buttons_[i]->setText(look.Captions[i]);
        // Buttons beyond those the layout placed still get their caption but stay hidden.
        if (i < shown_) buttons_[i]->setGeometry(layout.Buttons[i]);
        buttons_[i]->setVisible(i < shown_);
    }

    setFixedSize(layout.Form.size());
    // Without the layout's Move flag, the window system keeps the position.
    if (layout.Move) move(layout.Form.topLeft());
}

void TVraagForm::reject()
{
    // Esc clicks the button EscapeButton picks, so the result is that button's. With none (-1),
    // the dialog stays open, as QDialog's own reject is not called.
    const int i = EscapeButton(captions_, shown_, cancelMarked_);
    if (i >= 0) buttons_[i]->click();
}

void TVraagForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The box takes the keyboard as soon as it shows.
    activateWindow();
}

void TVraagForm::paintEvent(QPaintEvent*)
{
    // The form's own panel: its colour, a line around it and a raised
    // bevel two pixels wide inside the line.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Shadow));
    // The outline is drawn on a rectangle one pixel smaller because drawRect with a one-pixel pen
    // covers one pixel more than the rectangle's width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QRect inside = rect().adjusted(1, 1, -1, -1);
    // Two raised bevels, one inside the other, make the edge two pixels wide.
    for (int i = 0; i < 2; ++i) inside = DrawBevel(p, inside, bvRaised, palette());
}

} // namespace velmora
