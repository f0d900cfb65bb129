#include "shell/application_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace velmora {

QIcon ApplicationIcon()
{
    // Drawn here rather than left to the toolkit's SVG plug-in, which a
    // system may lack: the icon is the only way back from the tray.
    QSvgRenderer renderer(QStringLiteral(":/velmora/icons/velmora.svg"));
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace velmora
