/*
 * Gives the question box its language captions, strips accelerator marks, and works out the
 * default width at which text lines wrap.
 */
#include "shell/question_box_types.h"

namespace velmora {

QString DefaultCaption(TLanguage language, int button, CaptionMode mode)
{
    // Rows: buttons 1 to 5; columns: English, Dutch, German.
    static const char* const kCaptions[5][3] = {
        {"&Yes", "&Ja", "&Ja"},
        {"&No", "&Nee", "&Nein"},
        {"Yes to &All", "Ja/&Alle", "Ja/&Alle"},
        {"No &to All", "N&ee/alle", "N&ein/Alle"},
        {"&Stop", "&Stop", "&Stop"},
    };
    // Button 1 of a message box says OK in every language; it is checked before the range test, so
    // it wins over the table.
    if (button == 0 && mode == CaptionMode::Message) return QStringLiteral("&OK");
    if (button < 0 || button >= 5) return QString();
    const int column = language >= lgEnglish && language <= lgDeutsch ? language : lgEnglish;
    return QString::fromUtf8(kCaptions[button][column]);
}

QString StripAccelerators(const QString& text)
{
    QString stripped = text;
    stripped.remove(QLatin1Char('&'));
    return stripped;
}

int ScreenDefaultTextMaxWidth(int screenWidth)
{
    const auto fiveTwelfths = [](long long width) {
        const long long fifths = width * 5;
        long long q = fifths / 12;
        const long long r = fifths % 12;
        // Half goes to even: width 6 gives 30 / 12 = 2 rem 6 and stays 2, while width 18 gives 90
        // / 12 = 7 rem 6 and becomes 8.
        if (r > 6 || (r == 6 && q % 2 != 0)) ++q;
        return q;
    };
    long long width = screenWidth > 0 ? fiveTwelfths(screenWidth) : 0;
    if (width < 1) width = fiveTwelfths(640);
    return static_cast<int>(width);
}

} // namespace velmora
