/*
 * Writes a synthetic MSFT type library image in memory. Its parts in order are a header, one type
 * offset per type, a 15-entry segment directory, the type records, a name table, and member areas
 * appended at the end. Names are built first because every later offset depends on the name
 * table's size. The file is then sized up to the start of the member areas and filled by absolute
 * offsets. Each type record is pointed either at its own appended member area or, when sharing, at
 * the first one.
 */
#include "support/msft_builder.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "support/little_endian.h"

namespace velmora::test {

namespace {

constexpr size_t kHeaderSize = 0x54;
constexpr size_t kTypeRecordSize = 0x64;
constexpr size_t kFunctionRecordSize = 24;
constexpr int kSegmentCount = 15;
constexpr int kNameSegment = 7;

// Grows the string by four zero bytes, then writes the value little-endian into them.
void Append32(std::string& s, uint32_t v)
{
    s.append(4, '\0');
    Put32(s, s.size() - 4, v);
}

// Appends a name-table entry (hreftype, hash chain, length, text) and gives
// its offset in the table.
uint32_t AddName(std::string& names, const std::string& text, uint32_t href)
{
    // The offset is relative to the start of the name table, not the file; the header and records
    // store it that way.
    const auto offset = uint32_t(names.size());
    Append32(names, href);
    // The hash-chain word uses the same all-ones marker the header uses for absent values.
    Append32(names, 0xFFFFFFFFu);
    Append32(names, uint32_t(text.size()));
    names += text;
    while (names.size() % 4) names += '\0';
    return offset;
}

// A member area: its length, the function records, then the member ids, the
// name offsets and the record offsets.
std::string MemberArea(int functions, uint32_t firstName, uint32_t nameStride)
{
    std::string area;
    // The leading length counts only the function records: 3 functions give 3 × 24 = 72.
    Append32(area, uint32_t(functions) * kFunctionRecordSize);
    for (int i = 0; i < functions; ++i) {
        const size_t at = area.size();
        area.append(kFunctionRecordSize, '\0');
        Put16(area, at, kFunctionRecordSize);
        Put32(area, at + 4, 0x80000000u | 24);  // returns void
        Put32(area, at + 16, 1 | (1 << 3));     // pure virtual method
    }
    // Member ids are consecutive from 0x60000000, one per function in record order.
    for (int i = 0; i < functions; ++i) Append32(area, 0x60000000u + uint32_t(i));
    // Assumes the function names are evenly spaced; the builder guarantees this by giving every
    // name the same length.
    for (int i = 0; i < functions; ++i) Append32(area, firstName + uint32_t(i) * nameStride);
    // Record offsets are relative to the first record, just after the length word.
    for (int i = 0; i < functions; ++i) Append32(area, uint32_t(i) * kFunctionRecordSize);
    return area;
}

} // namespace

std::string BuildMsftLibrary(int types, int functions, bool shareOneArea)
{
    std::string names;
    const uint32_t libraryName = AddName(names, "Built", 0xFFFFFFFFu);
    std::vector<uint32_t> typeNames;
    for (int i = 0; i < types; ++i) {
        std::string name = "T";
        name += std::to_string(i);
        // Each type name carries its own record's offset (i × 0x64) in the hreftype slot. The
        // library name instead carries the all-ones marker.
        typeNames.push_back(AddName(names, name, uint32_t(i) * kTypeRecordSize));
    }
    // Function names of one length, so their offsets are evenly spaced.
    uint32_t firstFunctionName = 0;
    uint32_t nameStride = 0;
    for (int i = 0; i < functions; ++i) {
        char name[16];
        // "F%08d" is 9 characters for any index below 10^8, so each entry is 12 + 9 = 21 bytes,
        // padded to 24. The stride is 24. With a single function the stride stays 0, which is
        // harmless because only one offset is used.
        std::snprintf(name, sizeof name, "F%08d", i);
        const uint32_t at = AddName(names, name, 0xFFFFFFFFu);
        if (i == 0) firstFunctionName = at;
        if (i == 1) nameStride = at - firstFunctionName;
    }

    // The directory follows the header plus one 4-byte offset per type. With 2 types it starts at
    // 0x54 + 8 = 0x5C, and the records start at 0x5C + 15 × 16 = 0x14C.
    const size_t directory = kHeaderSize + 4 * size_t(types);
    const size_t records = directory + kSegmentCount * 16;
    const size_t nameTable = records + kTypeRecordSize * size_t(types);
    const size_t areas = nameTable + names.size();
    const std::string area = MemberArea(functions, firstFunctionName, nameStride);

    // Sized exactly to the end of the name table; member areas are appended after it, so `areas`
    // is the first area's offset.
    std::string file(areas, '\0');
    Put32(file, 0, 0x5446534D);  // "MSFT"
    Put32(file, 4, 0x00010002);
    Put32(file, 0x08, 0xFFFFFFFFu);  // no GUID
    Put32(file, 0x0C, 0x0409);
    Put32(file, 0x18, 1);              // version 1.0
    Put32(file, 0x20, uint32_t(types));
    Put32(file, 0x24, 0xFFFFFFFFu);    // no help string
    Put32(file, 0x38, libraryName);
    for (int i = 0; i < types; ++i) Put32(file, kHeaderSize + 4 * size_t(i), uint32_t(i) * kTypeRecordSize);
    // Each segment starts with the all-ones offset. Only segment 0 (type records) and the name
    // segment are then given real offsets and lengths.
    for (int s = 0; s < kSegmentCount; ++s) {
        Put32(file, directory + 16 * s, 0xFFFFFFFFu);
        Put32(file, directory + 16 * s + 8, 0xFFFFFFFFu);
        Put32(file, directory + 16 * s + 12, 0x0F);
    }
    Put32(file, directory, uint32_t(records));
    Put32(file, directory + 4, uint32_t(kTypeRecordSize * size_t(types)));
    Put32(file, directory + 16 * kNameSegment, uint32_t(nameTable));
    Put32(file, directory + 16 * kNameSegment + 4, uint32_t(names.size()));
    file.replace(nameTable, names.size(), names);

    for (int i = 0; i < types; ++i) {
        const size_t at = records + kTypeRecordSize * size_t(i);
        const size_t areaAt = file.size();
        // `areaAt` is taken before appending, so for type 0 it equals `areas`. When sharing, no
        // further areas are appended and every record points at `areas`.
        if (i == 0 || !shareOneArea) file += area;
        Put32(file, at, 3);  // an interface
        Put32(file, at + 4, uint32_t(shareOneArea ? areas : areaAt));
        Put32(file, at + 0x18, uint32_t(functions));
        Put32(file, at + 0x2C, 0xFFFFFFFFu);
        Put32(file, at + 0x34, typeNames[size_t(i)]);
        Put32(file, at + 0x3C, 0xFFFFFFFFu);
        Put16(file, at + 0x4E, uint32_t(functions) * 8);
        Put32(file, at + 0x54, 0xFFFFFFFFu);
    }
    return file;
}

} // namespace velmora::test
