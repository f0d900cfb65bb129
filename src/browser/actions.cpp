/*
 * Builds named and checkable QActions and binds a list of actions to one widget. Each bound action
 * gets a widget-with-children shortcut context and is added to the widget. An event filter owned
 * by the widget then withholds the ShortcutOverride event from it whenever an enabled action's
 * shortcut matches the keys pressed. The widget's own handler therefore never claims such a key,
 * and the action's shortcut fires instead.
 */
#include "browser/actions.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace velmora {

namespace {

class ShortcutsFirst : public QObject {
public:
    ShortcutsFirst(QObject* parent, QList<QAction*> actions) : QObject(parent), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Built from the whole key combination, so modifiers must match as well: a bare C does
            // not match Ctrl+C.
            const QKeySequence pressed(key->keyCombination());
            for (QAction* action : actions_)
                if (action->isEnabled() && action->shortcut() == pressed) return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction*> actions_;
};

} // namespace

QAction* NamedAction(QObject* parent, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* CheckAction(QObject* parent, const char* name, const QString& caption, bool checked)
{
    QAction* action = NamedAction(parent, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void AddContextShortcuts(QWidget* widget, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        widget->addAction(action);
    }
    // Parented to the widget, so the filter is deleted together with it.
    widget->installEventFilter(new ShortcutsFirst(widget, actions));
}

} // namespace velmora
