/*
 * Drag data that offers plain text only and calls its render function each time a receiver asks
 * for the data.
 */
#include "browser/path_mime_data.h"

namespace velmora {

namespace {
const QString kPlainText = QStringLiteral("text/plain");
}

PathMimeData::PathMimeData(std::function<QString()> render) : render_(std::move(render)) {}

QStringList PathMimeData::formats() const
{
    return {kPlainText};
}

bool PathMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == kPlainText;
}

QVariant PathMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    // Without a render function, or for any other format, there is no data.
    if (mimeType != kPlainText || !render_) return QVariant();
    const QString text = render_();
    if (text.isEmpty()) return QVariant();  // nothing is rendered for an empty text
    // Byte-array requests get UTF-8; any other requested type gets the QString itself.
    if (type.id() == QMetaType::QByteArray) return text.toUtf8();
    return text;
}

} // namespace velmora
