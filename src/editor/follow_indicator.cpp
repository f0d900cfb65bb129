/*
 * Paints a black-outlined ellipse filled with the colour for the shared EditorState's Indicator.
 * The colour is read at each paint, so a state change shows only after a repaint.
 */
#include "editor/follow_indicator.h"

#include <QPainter>

namespace velmora {

QColor FollowIndicator::ColourOf(FollowColour colour)
{
    switch (colour) {
    case FollowColour::Lime: return Lime;
    case FollowColour::Red: return Red;
    case FollowColour::Gray: break;
    }
    // Gray also covers any value outside the three named enumerators.
    return Gray;
}

FollowIndicator::FollowIndicator(const EditorState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setFixedSize(13, 8);
}

void FollowIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(ColourOf(state_.Indicator));
    // The half-pixel inset keeps the one-pixel pen inside the 13 by 8 widget.
    painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

} // namespace velmora
