/*
 * Draws the question box's picture with QPainter into a transparent pixmap the size of the picture
 * column: first a faint shadow ellipse, then a shaded round sign, then a white glyph on it. Any
 * value but imQuestion, imInfo or imError gets the transparent pixmap alone.
 */
#include "shell/question_box_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "shell/question_box_layout.h"

namespace velmora {

QPixmap QuestionBoxPicture(TuImage image)
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::transparent);
    // imNone and imDefault return here, so even an empty picture keeps the column's size.
    if (image != imQuestion && image != imInfo && image != imError) return picture;

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The sign sits in the upper part of the tall picture, with a shadow
    // below it; the picture's column is taller than it is wide.
    const QRectF sign(1.5, 8.5, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(6, 52, 31, 7));

    // Red for the error sign and blue for the other two; the gradient's light centre lies up and
    // left of the sign's middle.
    const QColor base = image == imError ? QColor(200, 30, 30) : QColor(30, 90, 200);
    QRadialGradient shade(sign.center() - QPointF(8, 8), 30);
    shade.setColorAt(0, base.lighter(160));
    shade.setColorAt(1, base);
    p.setBrush(shade);
    p.setPen(QPen(base.darker(150), 1.5));
    p.drawEllipse(sign);

    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // Each sign returns as soon as its glyph is drawn, so the question mark below is drawn only
    // for imQuestion.
    if (image == imError) {
        p.drawLine(sign.center() + QPointF(-9, -9), sign.center() + QPointF(9, 9));
        p.drawLine(sign.center() + QPointF(9, -9), sign.center() + QPointF(-9, 9));
        return picture;
    }
    if (image == imInfo) {
        p.drawLine(sign.center() + QPointF(0, -2), sign.center() + QPointF(0, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(sign.center() + QPointF(0, -11), 3.2, 3.2);
        return picture;
    }
    // The question mark: a hook and a dot.
    QPainterPath hook;
    hook.moveTo(sign.center() + QPointF(-7, -6));
    hook.cubicTo(sign.center() + QPointF(-7, -15), sign.center() + QPointF(8, -15), sign.center() + QPointF(7, -6));
    hook.cubicTo(sign.center() + QPointF(6, -1), sign.center() + QPointF(0, 0), sign.center() + QPointF(0, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(sign.center() + QPointF(0, 12), 3.2, 3.2);
    return picture;
}

} // namespace velmora
