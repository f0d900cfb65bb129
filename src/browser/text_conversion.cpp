/*
 * Converts catalogue byte strings to QString by trying ASCII, then strict UTF-8, then a
 * Windows-1252 mapping, and converts user text back to UTF-8 bytes.
 */
#include "browser/text_conversion.h"

#include <QStringDecoder>

namespace velmora {

namespace {

bool IsAscii(std::string_view bytes)
{
    for (unsigned char c : bytes)
        if (c >= 0x80) return false;
    return true;
}

} // namespace

QString ToQString(std::string_view bytes)
{
    // Pure ASCII reads the same as Latin-1 and as UTF-8, so the Latin-1 path skips the decoder.
    if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A stateless decode of the whole buffer: any invalid sequence sets hasError, and the bytes
    // are then read again as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) return text;
    // Windows-1252: Latin-1 but for 0x80 to 0x9F.
    static const char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Bytes outside 0x80 to 0x9F map to the code point of equal value; for example 0xE9 becomes
    // U+00E9.
    for (unsigned char c : bytes) text += QChar(c >= 0x80 && c <= 0x9F ? k80to9F[c - 0x80] : char16_t(c));
    return text;
}

std::string FromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

} // namespace velmora
