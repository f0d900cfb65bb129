#include "editor/follow_indicator.h"

#include <QPainter>

namespace velmora {

FollowIndicator::FollowIndicator(QWidget* parent) : QWidget(parent)
{
    setFixedSize(13, 8);
}

void FollowIndicator::SetColour(const QColor& colour)
{
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void FollowIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(colour_);
    painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

} // namespace velmora
