#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QObject;
class QWidget;

namespace velmora {

// A menu entry with the name the settings and tests find it by.
QAction* NamedAction(QObject* parent, const char* name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence());

// A checkable menu entry.
QAction* CheckAction(QObject* parent, const char* name, const QString& caption, bool checked);

// Makes `actions` the context menu's entries of `widget`: their shortcuts
// work while the widget has the focus (also those of entries the menu does
// not show) and win over the keys the widget handles itself, such as a line
// edit's or a tree's own Ctrl+C.
void AddContextShortcuts(QWidget* widget, const QList<QAction*>& actions);

} // namespace velmora
