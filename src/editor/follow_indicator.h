#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// The small circle right of the path editor that shows whether typing moves
// the tree: lime following, red off or suspended, gray without focus.
class FollowIndicator : public QWidget {
    Q_OBJECT
public:
    static inline const QColor Lime{0, 255, 0};
    static inline const QColor Red{255, 0, 0};
    static inline const QColor Gray{128, 128, 128};

    explicit FollowIndicator(QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);
    QSize sizeHint() const override { return {13, 8}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Gray;
};

} // namespace velmora
