/*
 * Builds the info box's text lines from plain facts. Version strings are split and reshaped, the
 * Windows name is picked from the platform family and version numbers, and memory is shown in
 * grouped kilobytes. InfoBoxLines puts the lines together by detail level.
 */
#include "shell/info_box_lines.h"

#include "velmora_version.h"

namespace velmora {

namespace {

// Kilobytes, rounded half up, of a sum of two byte counts that may not fit
// in 64 bits together.
uint64_t RoundedKilobytes(uint64_t a, uint64_t b)
{
    // Each count is divided on its own, so the sum is never formed. For a = 1536, b = 1024: 1 + 1
    // kilobytes, a rest of 512 + 0, which rounds up to 3.
    uint64_t kilobytes = a / 1024 + b / 1024;
    const uint64_t rest = a % 1024 + b % 1024;
    kilobytes += rest / 1024;
    if (rest % 1024 >= 512) ++kilobytes;
    return kilobytes;
}

} // namespace

QString ShortVersion(const QString& fileVersion)
{
    const QStringList parts = fileVersion.split(QLatin1Char('.'));
    if (parts.size() < 3) return fileVersion;
    const bool thirdIsZero = !parts[2].isEmpty() && parts[2].count(QLatin1Char('0')) == parts[2].size();
    return parts.mid(0, thirdIsZero ? 2 : 3).join(QLatin1Char('.'));
}

QString BuildOfVersion(const QString& fileVersion)
{
    // This is the text after the last dot. With no dot, lastIndexOf gives -1, so the whole string
    // is returned.
    return fileVersion.mid(fileVersion.lastIndexOf(QLatin1Char('.')) + 1);
}

QString FourPartVersion(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    while (parts.size() < 4) parts << QStringLiteral("0");
    return parts.join(QLatin1Char('.'));
}

QString NoticeLine(int firstYear, int currentYear, const QString& holder)
{
    // A single year when the current year is not later; otherwise a range joined by an en dash.
    const QString years = currentYear <= firstYear ? QString::number(firstYear)
                                                   : QStringLiteral("%1\u2013%2").arg(firstYear).arg(currentYear);
    return QStringLiteral("Copyright \u00a9 ") + years + QLatin1Char(' ') + holder;
}

QString WindowsName(int platformFamily, int major, int minor, uint32_t build)
{
    // Only the low 16 bits of the build are compared and shown.
    build &= 0xFFFF;
    // The closing bracket is part of numbers, so the names built from it end in ")".
    // OperatingSystemLine relies on this to put the service pack and build inside the brackets.
    const QString numbers = QStringLiteral("%1.%2)").arg(major).arg(minor);
    switch (platformFamily) {
    case 0:
        return QStringLiteral("Windows 3.x");
    case 1:
        if (minor >= 90) return QStringLiteral("Windows ME");
        // In family 1, a minor version of 90 or more is ME, 10 or more is 98 (SE from build 2222),
        // and anything lower is 95 (OSR2 from build 1000).
        if (minor >= 10) return build >= 2222 ? QStringLiteral("Windows 98 SE") : QStringLiteral("Windows 98");
        return build >= 1000 ? QStringLiteral("Windows 95 OSR2") : QStringLiteral("Windows 95");
    default:
        break;
    }
    // NT versions up to 4 get no version numbers.
    if (major <= 4) return QStringLiteral("Windows NT");
    if (major == 5) return (minor == 0 ? QStringLiteral("Windows 2000 (NT ") : QStringLiteral("Windows XP (NT ")) + numbers;
    // The versions after Vista by their own names; 11 still says 10.0 and
    // is told apart by its build.
    QString name = QStringLiteral("Windows");
    if (major == 6 && minor == 0) name = QStringLiteral("Windows Vista");
    else if (major == 6 && minor == 1) name = QStringLiteral("Windows 7");
    else if (major == 6 && minor == 2) name = QStringLiteral("Windows 8");
    else if (major == 6 && minor == 3) name = QStringLiteral("Windows 8.1");
    else if (major == 10 && minor == 0) name = build >= 22000 ? QStringLiteral("Windows 11") : QStringLiteral("Windows 10");
    // A version the chain does not know, such as 6.4, reads "Windows (6.4)".
    return name + QStringLiteral(" (") + numbers;
}

QString OperatingSystemLine(const OperatingSystemFacts& system)
{
    QString line = QStringLiteral("Operating System: ");
    if (!system.Windows) {
        // The platform's own name stays whole, brackets and all.
        return line + system.PrettyName + QStringLiteral(" (Build ") + system.KernelVersion + QLatin1Char(')');
    }
    const QString build = QString::number(system.Build & 0xFFFF);
    line += WindowsName(system.PlatformFamily, system.Major, system.Minor, system.Build);
    // A service pack that does not start with a space gets one before it.
    if (!system.ServicePack.isEmpty() && !system.ServicePack.startsWith(QLatin1Char(' '))) line += QLatin1Char(' ');
    // For a name ending in a bracket, the bracket is taken off and put back after the build:
    // "Windows 10 (10.0)" becomes "Windows 10 (10.0, Build 1234)".
    if (line.endsWith(QLatin1Char(')'))) {
        line.chop(1);
        return line + system.ServicePack + QStringLiteral(", Build ") + build + QLatin1Char(')');
    }
    return line + system.ServicePack + QStringLiteral(" (Build ") + build + QLatin1Char(')');
}

QString FormatThousands(uint64_t value, const QString& separator)
{
    // Zero gives an empty string, not "0".
    if (value == 0) return QString();
    const QString digits = QString::number(value);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right,
        // so 1234567 gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

QString MemoryLine(const MemoryStatus& memory, const QString& separator)
{
    // "Physical" counts the physical bytes alone; "virtual" counts physical plus swap, summed by
    // RoundedKilobytes without overflow.
    return QStringLiteral("Memory: ") + FormatThousands(RoundedKilobytes(memory.PhysicalBytes, 0), separator) +
           QStringLiteral(" KB physical; ") +
           FormatThousands(RoundedKilobytes(memory.PhysicalBytes, memory.SwapBytes), separator) +
           QStringLiteral(" KB virtual");
}

QStringList InfoBoxLines(const InfoBoxFacts& facts, int detailLevel, int firstYear)
{
    QStringList lines;
    const VersionRecord& record = facts.Version;
    // Without a file version, neither version line is written.
    if (record.FileVersion) {
        const QString& v = *record.FileVersion;
        lines << record.ProductName.value_or(QString()) + QStringLiteral(" version ") + ShortVersion(v) +
                     QStringLiteral(" (Build ") + BuildOfVersion(v) + QLatin1Char(')');
        lines << QStringLiteral("File version ") + v;
    }
    // The credit line is added only at detail level 4 and above.
    if (detailLevel > 3) lines << facts.CreditLine;
    lines << QStringLiteral(" ");
    if (record.LegalCopyright) lines << NoticeLine(firstYear, facts.CurrentYear, *record.LegalCopyright);
    // Levels above 1 add an empty line, the operating system line and, when figures are known, the
    // memory line.
    if (detailLevel > 1) {
        lines << QString();
        lines << OperatingSystemLine(facts.System);
        // Without figures there is nothing to say about the memory.
        if (facts.Memory && facts.Memory->PhysicalBytes > 0) lines << MemoryLine(*facts.Memory, facts.GroupSeparator);
    }
    return lines;
}

VersionRecord CompiledVersionRecord()
{
    VersionRecord record;
    record.ProductName = QStringLiteral(VELMORA_PRODUCT_NAME);
    // The compiled version is padded to four parts, so ShortVersion and BuildOfVersion find a
    // third part and a last part.
    record.FileVersion = FourPartVersion(QStringLiteral(VELMORA_VERSION));
    record.LegalCopyright = QString::fromUtf8(VELMORA_LEGAL_COPYRIGHT);
    return record;
}

} // namespace velmora
