#pragma once

#include <QString>

namespace velmora {

// Puts `text` on the clipboard, which offers it both as Unicode and as 8-bit
// text. Returns false when there is no clipboard to put it on.
bool PutOnClipboard(const QString& text);

} // namespace velmora
