#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace velmora {

// The program's version record; a value it lacks is left out of the box.
struct VersionRecord {
    std::optional<QString> ProductName;
    std::optional<QString> FileVersion;     // four numbers: "1.1.0.3"
    std::optional<QString> LegalCopyright;  // the holder, after the years
};

// The operating system as the box names it. On Windows, from its version
// numbers; elsewhere, from the platform's own name and its kernel's version.
struct OperatingSystemFacts {
    bool Windows = false;
    int PlatformFamily = 2;  // 0 Win32s, 1 the 95 family, 2 the NT family
    int Major = 0;
    int Minor = 0;
    uint32_t Build = 0;      // only the low 16 bits count
    QString ServicePack;
    QString PrettyName;      // "Debian GNU/Linux 12 (bookworm)"
    QString KernelVersion;   // "6.1.0-18-amd64"
};

struct MemoryStatus {
    uint64_t PhysicalBytes = 0;
    uint64_t SwapBytes = 0;  // the paging file, or swap space
};

// Everything the box shows, read when it is built.
struct InfoBoxFacts {
    VersionRecord Version;
    QString CreditLine;
    OperatingSystemFacts System;
    std::optional<MemoryStatus> Memory;  // none when the query failed
    int CurrentYear = 0;
    QString GroupSeparator;  // the user's thousands separator
};

// The lines of the information box, in order. DetailLevel above 1 adds the
// operating system and the memory, above 3 the credit line.
QStringList InfoBoxLines(const InfoBoxFacts& facts, int detailLevel, int firstYear);

// The version as the first line shows it: the first three of its
// dot-separated numbers, or two when the third is 0 ("1.1.0.3" gives "1.1",
// "1.10.2.5" "1.10.2"); a version without "." stays whole.
QString ShortVersion(const QString& fileVersion);
// What follows the last "." (all of it without one).
QString BuildOfVersion(const QString& fileVersion);
// A version of fewer than four numbers filled up with zeros: "0.1.0" gives
// "0.1.0.0", as a file version always has four.
QString FourPartVersion(const QString& version);

// "Copyright © " and the years, then the holder: the first year alone in
// that year (and on a clock set before it), else the span with an en dash.
QString NoticeLine(int firstYear, int currentYear, const QString& holder);

// The name of a Windows version by its platform family and numbers.
QString WindowsName(int platformFamily, int major, int minor, uint32_t build);
QString OperatingSystemLine(const OperatingSystemFacts& system);

// A whole number with `separator` between groups of three digits; 0 gives
// an empty text.
QString FormatThousands(uint64_t value, const QString& separator);
// "Memory: K1 KB physical; K2 KB virtual": physical memory, and physical
// memory and swap together, in kilobytes rounded.
QString MemoryLine(const MemoryStatus& memory, const QString& separator);

// The record compiled into this program.
VersionRecord CompiledVersionRecord();

} // namespace velmora
