#pragma once

#include <QColor>
#include <QWidget>

#include "editor/editor_state.h"

namespace velmora {

// The small circle right of the path editor that paints the editor state's
// follow colour. It holds no state of its own.
class FollowIndicator : public QWidget {
    Q_OBJECT
public:
    static inline const QColor Lime{0, 255, 0};
    static inline const QColor Red{255, 0, 0};
    static inline const QColor Gray{128, 128, 128};
    static QColor ColourOf(FollowColour colour);

    FollowIndicator(const EditorState& state, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {13, 8}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const EditorState& state_;
};

} // namespace velmora
