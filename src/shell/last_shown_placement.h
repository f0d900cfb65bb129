#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace velmora {

// Remembers the outer placement a window had when it was last on the
// screen, not minimised, so that closing it while it is minimised or in the
// tray keeps that one: a minimised window's own placement may be the
// platform's parking place for icons.
class LastShownPlacement : public QObject {
    Q_OBJECT
public:
    explicit LastShownPlacement(QWidget& window);

    // The placement to keep: the frame now while the window is on the
    // screen, else the one it had when last there.
    QRect ToSave() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnScreen() const;

    QWidget& window_;
    QRect lastShown_;
};

} // namespace velmora
