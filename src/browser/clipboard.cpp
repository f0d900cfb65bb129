/*
 * Copies text to the application clipboard, failing only when the application offers no clipboard.
 */
#include "browser/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

bool PutOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(text);
    return true;
}

} // namespace velmora
