#include "shell/question_box_layout.h"

#include <algorithm>
#include <climits>

namespace velmora {

namespace {

constexpr int kPanelTop = 8;
constexpr int kPanelLeftWithPicture = 80;
constexpr int kPanelLeftWithoutPicture = 6;
constexpr int kMargin = 8;       // between the text panel, the buttons and the edges
constexpr int kButtonGap = 4;    // between two buttons
constexpr int kLineExtra = 2;    // a line's width beyond its text
constexpr int kPanelExtra = 12;  // the text panel around the text box

bool Fits(const TextMeasure& measure, const QString& text, int boxWidth)
{
    return measure.Width(text) + kLineExtra <= boxWidth;
}

// The longest start of `text` (at least one character, never half of a
// surrogate pair) that fits.
qsizetype FittingPrefix(const TextMeasure& measure, const QString& text, int boxWidth)
{
    qsizetype low = 1;  // always fits by decree: every row takes a character
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (Fits(measure, text.left(mid), boxWidth)) low = mid;
        else high = mid - 1;
    }
    if (low < text.size() && text[low].isLowSurrogate()) low += low > 1 ? -1 : 1;
    return low;
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int Half(int value)
{
    return value / 2;  // toward zero, as the box's arithmetic has it
}

} // namespace

QStringList WrapLine(const QString& line, const TextMeasure& measure, int boxWidth)
{
    if (line.isEmpty() || Fits(measure, line, boxWidth)) return {line};
    QStringList rows;
    QString row;
    QString blanks;  // blanks seen since the last word of the row
    qsizetype at = 0;
    while (at < line.size()) {
        qsizetype end = at;
        const bool blank = IsBlank(line[at]);
        while (end < line.size() && IsBlank(line[end]) == blank) ++end;
        QString token = line.mid(at, end - at);
        at = end;
        if (blank) {
            // Leading blanks stay as indentation; blanks between words go
            // with the next word, and are dropped where the row breaks.
            if (row.isEmpty() && rows.isEmpty()) row = token;
            else blanks += token;
            continue;
        }
        if (Fits(measure, row + blanks + token, boxWidth)) {
            row += blanks + token;
            blanks.clear();
            continue;
        }
        if (!row.trimmed().isEmpty()) rows << row;
        row.clear();
        blanks.clear();
        // A word wider than the box is broken between characters.
        while (!Fits(measure, token, boxWidth)) {
            const qsizetype take = FittingPrefix(measure, token, boxWidth);
            if (take >= token.size()) break;
            rows << token.left(take);
            token = token.mid(take);
        }
        row = token;
    }
    if (!row.isEmpty() || rows.isEmpty()) rows << row;
    return rows;
}

const Monitor* NearestMonitor(const std::vector<Monitor>& monitors, const QPoint& point)
{
    const Monitor* nearest = nullptr;
    long long best = LLONG_MAX;
    for (const Monitor& m : monitors) {
        const QRect& g = m.Geometry;
        const long long dx = point.x() < g.left() ? g.left() - point.x() : point.x() > g.right() ? point.x() - g.right() : 0;
        const long long dy = point.y() < g.top() ? g.top() - point.y() : point.y() > g.bottom() ? point.y() - g.bottom() : 0;
        const long long distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = &m;
        }
    }
    return nearest;
}

QRect KeepInside(QRect form, const QRect& area)
{
    // The far edges first, so that a form larger than the area shows its
    // top left, where the text begins.
    if (form.left() + form.width() > area.left() + area.width())
        form.moveLeft(area.left() + area.width() - form.width() - 2);
    if (form.left() < area.left()) form.moveLeft(area.left() + 2);
    if (form.left() + form.width() > area.left() + area.width()) form.moveLeft(area.left());
    if (form.top() + form.height() > area.top() + area.height())
        form.moveTop(area.top() + area.height() - form.height() - 2);
    if (form.top() < area.top()) form.moveTop(area.top() + 2);
    if (form.top() + form.height() > area.top() + area.height()) form.moveTop(area.top());
    return form;
}

std::array<bool, kQuestionButtons> MarkCancelButtons(const std::array<QString, kQuestionButtons>& captions, int shown,
                                                     std::array<bool, kQuestionButtons> marked)
{
    if (shown > 2)
        for (int i = 0; i < std::min(shown, kQuestionButtons); ++i)
            marked[i] = StripAccelerators(captions[i]) == QLatin1String("Cancel");
    return marked;
}

int EscapeButton(const std::array<QString, kQuestionButtons>& captions, int shown,
                 const std::array<bool, kQuestionButtons>& cancelMarked)
{
    const int count = std::clamp(shown, 0, kQuestionButtons);
    for (int i = 0; i < count; ++i)
        if (cancelMarked[i]) return i;
    for (int i = 0; i < count; ++i)
        for (const char* word : {"Cancel", "Annuleren", "Stop", "No"})
            if (captions[i] == QLatin1String(word)) return i;
    return -1;
}

QuestionBoxLayout LayoutQuestionBox(const QuestionBoxInput& in)
{
    QuestionBoxLayout out;
    const int n = std::clamp(in.NrOfButtons, 1, kQuestionButtons);
    const int maxWidth = in.TextMaxWidth >= 1 ? in.TextMaxWidth : ScreenDefaultTextMaxWidth(in.ScreenWidth);
    out.TextMaxWidth = maxWidth;

    // The monitor the box belongs to: the pointer's, or the one nearest to
    // the owner's centre (or the first, without an owner).
    const QPoint reference = in.Anchor ? *in.Anchor : in.Owner.isValid() ? in.Owner.center() : QPoint();
    const Monitor* monitor = in.Anchor || in.Owner.isValid() ? NearestMonitor(in.Monitors, reference)
                             : in.Monitors.empty()          ? nullptr
                                                            : &in.Monitors.front();

    // Width of the text: a line wider than the maximum will wrap, and counts
    // as the maximum.
    int partCount = 0;
    for (const QString& line : in.Lines) {
        const int w = in.Text.Width(line) + kLineExtra;
        if (w > maxWidth) {
            partCount += w / maxWidth + 1;
            out.MaxLineWidth = std::max(out.MaxLineWidth, maxWidth);
        } else {
            partCount += 1;
            out.MaxLineWidth = std::max(out.MaxLineWidth, w);
        }
    }
    int boxWidth = in.TextWidth == twMaxWidth ? maxWidth + 4 : out.MaxLineWidth;
    const int panelLeft = in.WithImage ? kPanelLeftWithPicture : kPanelLeftWithoutPicture;

    int b = kButtonWidth;
    for (int i = 0; i < n; ++i)
        if (!in.Captions[i].isEmpty()) b = std::max(b, in.Buttons.Width(in.Captions[i]) + 16);

    out.ButtonPos = in.ButtonPos;
    if (out.ButtonPos == posDefault)
        out.ButtonPos = panelLeft + boxWidth + kPanelExtra < n * b ? posRight : posBottom;

    // A column of buttons right of the text must not push the box off the
    // screen: the text narrows instead, and wraps to more lines.
    if (out.ButtonPos == posRight) {
        const int screen = monitor ? monitor->WorkArea.width() : in.ScreenWidth;
        const int formWidth = panelLeft + boxWidth + kPanelExtra + kMargin + b + kMargin;
        if (screen > 0 && formWidth > screen) boxWidth = std::max(1, boxWidth - (formWidth - screen));
    }

    // Count the rows at the width the box is given: at least as many as
    // the wrapping needs, so the last row is never cut off.
    for (const QString& line : in.Lines) out.Rows << WrapLine(line, in.Text, boxWidth);
    out.LineCount = std::max(partCount, static_cast<int>(out.Rows.size()));
    out.LineHeight = in.Text.LineHeight;
    const int textHeight = out.LineHeight * out.LineCount;

    out.Picture = QPoint(kPictureLeft, textHeight < kPictureHeight ? kPanelTop
                                                                   : (textHeight - kPictureHeight) / 2 + kPanelTop);
    out.TextBox = QRect(6, 6, boxWidth, textHeight);
    out.TextPanel = QRect(panelLeft, kPanelTop, boxWidth + kPanelExtra, textHeight + kPanelExtra);
    QRect& panel = out.TextPanel;
    out.Buttons.assign(n, QRect(0, 0, b, kButtonHeight));
    int formWidth = 0;
    int formHeight = 0;

    if (out.ButtonPos == posBottom) {
        formWidth = panel.left() + panel.width() + kMargin;
        // The row starts right of the picture column, so that no button
        // covers the picture.
        const int rowLeft = in.WithImage ? panelLeft : kMargin;
        const int minWidth = rowLeft + n * (b + kButtonGap) - kButtonGap + kMargin;
        if (minWidth > formWidth) {
            panel.setWidth(panel.width() + minWidth - formWidth);
            formWidth = minWidth;
        }
        int x = panel.left() + panel.width();
        for (QRect& button : out.Buttons) {
            x -= button.width();
            button.moveTo(x, panel.top() + panel.height() + kMargin);
            x -= kButtonGap;
        }
        formHeight = panel.height() + kButtonHeight + 25;
    } else {
        int y = panel.top() + panel.height();
        for (QRect& button : out.Buttons) {
            y -= button.height();
            button.moveTo(panel.left() + panel.width() + kMargin, y);
            y -= kButtonGap;
        }
        formWidth = out.Buttons[0].left() + out.Buttons[0].width() + kMargin;
        formHeight = panel.top() + panel.height() + 12;
        // The column must fit in the form, its top button included.
        const int columnHeight = n * (kButtonHeight + kButtonGap) + kMargin;
        if (columnHeight > formHeight) {
            const int d = columnHeight - formHeight;
            formHeight = columnHeight;
            for (QRect& button : out.Buttons) button.translate(0, d + 4);
            panel.setHeight(panel.height() + d);
        }
    }

    // Never lower than the picture column, and the picture never touches
    // the bottom edge.
    formHeight = std::max(formHeight, kPictureHeight + kMargin);
    if (in.WithImage) formHeight = std::max(formHeight, out.Picture.y() + kPictureHeight + kMargin);

    // Placement: at the pointer, the middle of the button row (or of the
    // box) under it; else centred on the owner; inside the monitor's work
    // area either way.
    QRect form(0, 0, formWidth, formHeight);
    if (in.Anchor) {
        const QPoint anchor = *in.Anchor;
        const int top = out.ButtonPos == posBottom ? anchor.y() - out.Buttons[0].top() - Half(kButtonHeight)
                                                   : anchor.y() - Half(formHeight);
        form.moveTo(anchor.x() - Half(formWidth), top);
    } else if (in.Owner.isValid()) {
        form.moveTo(in.Owner.left() + Half(in.Owner.width()) - Half(formWidth),
                    in.Owner.top() + Half(in.Owner.height()) - Half(formHeight));
    } else if (monitor) {
        const QRect& area = monitor->WorkArea;
        form.moveTo(area.left() + Half(area.width()) - Half(formWidth),
                    area.top() + Half(area.height()) - Half(formHeight));
    }
    if (monitor) form = KeepInside(form, monitor->WorkArea);
    out.Form = form;
    out.Move = !in.PlacedByCompositor;
    return out;
}

} // namespace velmora
