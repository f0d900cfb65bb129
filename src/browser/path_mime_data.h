#pragma once

#include <QMimeData>

#include <functional>

namespace velmora {

// Drag data whose text is rendered only when the drop target asks for it, so
// a drag costs nothing until it is dropped and always carries the text of the
// options at that moment. Offered as plain text, which the platform hands out
// both as Unicode and as 8-bit text.
class PathMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit PathMimeData(std::function<QString()> render);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::function<QString()> render_;
};

} // namespace velmora
