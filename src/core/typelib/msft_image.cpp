/*
 * Parses an MSFT type library image into the flat tables of MsftImage. The image has a header with
 * a directory of fifteen segments, name and string tables indexed by offset, and type records.
 * Each type's functions, variables and parameters are appended to shared vectors. The reader also
 * builds the import file list and a sorted index from each type's own href to its index.
 * MsftImageReader runs these steps once in a fixed order, since types look up names and strings,
 * and it stops at the first failure with a reason phrase. Afterwards MsftImage answers lookups by
 * href, GUID offset and import reference offset, each bounds-checked.
 */
#include "typelib/msft_image.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

namespace velmora {

namespace {

// The fixed header ends at 0x54; after it come one 4-byte word per type, an optional 4-byte word,
// and then the segment directory.
constexpr int64_t kHeaderSize = 0x54;
// Each type record takes 0x64 bytes of the type-info segment, so record i starts at offset i *
// 0x64.
constexpr int64_t kTypeRecordSize = 0x64;
constexpr int kSegmentCount = 15;

// Positions in the segment directory; only the segments read here are named.
enum SegmentIndex {
    kTypeInfoSegment = 0,
    kImportRefSegment = 1,
    kImportFileSegment = 2,
    kReferenceSegment = 3,
    kGuidSegment = 5,
    kNameSegment = 7,
    kStringSegment = 8,
    kTypeDescSegment = 9,
    kArraySegment = 10,
    kValueSegment = 11,
};

// One walked entry of the name or string table.
struct TableEntry {
    int32_t offset;  // from the table's start
    int32_t href;    // names only
    std::string_view text;
};

// Text ends at the first NUL inside the recorded length, if there is one.
std::string_view CutAtNul(std::string_view text)
{
    const size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// The entries of the name or string table, found by offset in constant time:
// entries start at multiples of 4, so one slot per 4 bytes of table.
class EntryTable {
public:
    // There is one slot per 4 bytes: a 40-byte table gets 11 slots, enough for offset 40 too. The
    // entry reservation assumes about 16 bytes per entry.
    void Reserve(int64_t length)
    {
        slots_.assign(size_t(length / 4 + 1), -1);
        entries_.reserve(size_t(length / 16));
    }
    void Add(const TableEntry& entry)
    {
        // A later entry at the same offset would replace the slot; the walks add each offset once.
        slots_[size_t(entry.offset / 4)] = int32_t(entries_.size());
        entries_.push_back(entry);
    }
    const TableEntry* Find(int32_t offset) const
    {
        // Offsets that are negative, unaligned or past the table are not found, so a bad name
        // offset reads as no name.
        if (offset < 0 || offset % 4 != 0 || size_t(offset / 4) >= slots_.size()) return nullptr;
        const int32_t slot = slots_[size_t(offset / 4)];
        return slot < 0 ? nullptr : &entries_[size_t(slot)];
    }

private:
    std::vector<int32_t> slots_;
    std::vector<TableEntry> entries_;
};

} // namespace

class MsftImageReader {
public:
    // b_ refers to the image's own view, so MsftImage::Read must set the bytes before it makes the
    // reader.
    MsftImageReader(MsftImage& image, std::string& error) : im_(image), b_(image.bytes_), error_(error) {}

    bool Read()
    {
        // Names and strings are walked before any text is looked up; the import list and the href
        // index come after the types.
        if (!ReadHeader()) return false;
        WalkNames();
        WalkStrings();
        im_.libraryName = Name(b_.I32(0x38));
        im_.libraryDoc = String(b_.I32(0x24));
        im_.libraryGuid = im_.GuidAt(b_.I32(0x08));
        if (!ReadTypes()) return false;
        WalkImportFiles();
        BuildHrefIndex();
        return true;
    }

private:
    bool Fail(std::string reason)
    {
        // Records the reason and returns false, so each check can end by returning Fail.
        error_ = std::move(reason);
        return false;
    }

    bool ReadHeader()
    {
        if (b_.Size() < 4) return Fail("it is too short");
        const uint32_t magic = b_.U32(0);
        // The magic is read as a little-endian word, and the older format gets a message of its
        // own.
        if (magic == 0x47544C53) return Fail("it is in the old SLTG format, which is not supported");
        if (magic != 0x5446534D) return Fail("it does not start with MSFT");
        if (!b_.Has(0, kHeaderSize)) return Fail("its header is cut short");

        const uint32_t varflags = b_.U32(0x14);
        // A low nibble of 3 in the flags selects 8-byte pointers and any other value selects 4;
        // the vtable sizes of dispatch types are divided by this.
        im_.pointerSize_ = (varflags & 0xF) == 3 ? 8 : 4;
        im_.libraryLcid = b_.U32(0x0C);
        const uint32_t version = b_.U32(0x18);
        im_.libraryMajor = static_cast<uint16_t>(version & 0xFFFF);
        // The version word holds the major number in its low half and the minor number in its high
        // half.
        im_.libraryMinor = static_cast<uint16_t>(version >> 16);

        typeCount_ = b_.I32(0x20);
        if (typeCount_ < 0) return Fail("its type count is negative");
        // Example: 10 types with flag 0x100 set put the directory at 0x54 + 40 + 4 = 0x80.
        const int64_t directory = kHeaderSize + 4 * int64_t(typeCount_) + ((varflags & 0x100) ? 4 : 0);
        if (!b_.Has(directory, kSegmentCount * 16)) return Fail("its segment directory lies outside the file");
        // The platform's own check: it also catches a wrong type count or
        // help-DLL flag, which would move the directory.
        if (b_.I32(directory + 12) != 0x0F || b_.I32(directory + 16 + 12) != 0x0F)
            return Fail("its segment directory is damaged");
        for (int i = 0; i < kSegmentCount; ++i) {
            const int32_t offset = b_.I32(directory + i * 16);
            const int32_t length = b_.I32(directory + i * 16 + 4);
            // An offset of -1 or a length of 0 is taken as an absent segment and skipped.
            if (offset == -1 || length == 0) continue;
            // Every other segment must lie wholly inside the file, which later reads within a
            // segment rely on.
            if (offset < 0 || length < 0 || !b_.Has(offset, length))
                return Fail("its segment " + std::to_string(i) + " lies outside the file");
            segments_[i] = MsftImage::Segment{offset, length};
        }
        // Only the tables needed after reading, by decoding and lookups, are copied into the
        // image.
        im_.importRefTable_ = segments_[kImportRefSegment];
        im_.guidTable_ = segments_[kGuidSegment];
        im_.typeDescTable = segments_[kTypeDescSegment];
        im_.arrayTable = segments_[kArraySegment];
        im_.valueTable = segments_[kValueSegment];
        return true;
    }

    void WalkNames()
    {
        const MsftImage::Segment s = segments_[kNameSegment];
        names_.Reserve(s.length);
        // A name entry is a 12-byte header (href at 0, length in the low byte of the word at 8)
        // plus the text, padded to 4 bytes: a 5-byte name takes 20 bytes.
        for (int64_t rel = 0; rel + 12 <= s.length;) {
            const int64_t at = s.offset + rel;
            const int64_t length = b_.U32(at + 8) & 0xFF;
            // The walk stops at the first entry that would run past the table, and names after it
            // are not found.
            if (rel + 12 + length > s.length) break;
            names_.Add(TableEntry{int32_t(rel), b_.I32(at), CutAtNul(b_.Bytes(at + 12, length))});
            rel += (12 + length + 3) & ~int64_t(3);
        }
    }

    void WalkStrings()
    {
        const MsftImage::Segment s = segments_[kStringSegment];
        strings_.Reserve(s.length);
        // A string entry is a 2-byte length plus the text, padded to 4 bytes and never under 8:
        // length 3 takes 8 bytes, and length 10 takes 12.
        for (int64_t rel = 0; rel + 2 <= s.length;) {
            const int64_t at = s.offset + rel;
            const int64_t length = b_.I16(at);
            if (length < 0 || rel + 2 + length > s.length) break;
            strings_.Add(TableEntry{int32_t(rel), 0, CutAtNul(b_.Bytes(at + 2, length))});
            rel += std::max<int64_t>(8, (2 + length + 3) & ~int64_t(3));
        }
    }

    Text Name(int32_t offset) const
    {
        const TableEntry* e = names_.Find(offset);
        // An offset at which no walked entry starts gives no text instead of failing.
        return e ? Text(e->text) : std::nullopt;
    }
    Text String(int32_t offset) const
    {
        const TableEntry* e = strings_.Find(offset);
        return e ? Text(e->text) : std::nullopt;
    }

    bool ReadTypes()
    {
        const MsftImage::Segment s = segments_[kTypeInfoSegment];
        // All records must fit in the segment before any is read; 3 types need 300 bytes.
        if (int64_t(typeCount_) * kTypeRecordSize > s.length) return Fail("its type records lie outside the file");
        im_.types.resize(size_t(typeCount_));
        size_t functions = 0;
        size_t variables = 0;
        for (int32_t i = 0; i < typeCount_; ++i) {
            // The counts word holds the function count in its low half and the variable count in
            // its high half; they are summed here only to size the reservations.
            const uint32_t counts = b_.U32(s.offset + i * kTypeRecordSize + 0x18);
            functions += counts & 0xFFFF;
            variables += counts >> 16;
        }
        // Each record takes at least 20 bytes of the file, so a damaged count
        // cannot make these reservations larger than the file allows.
        im_.funcs.reserve(std::min<size_t>(functions, size_t(b_.Size() / 24)));
        im_.vars.reserve(std::min<size_t>(variables, size_t(b_.Size() / 20)));
        im_.params.reserve(std::min<size_t>(functions * 2, size_t(b_.Size() / 12)));
        for (int32_t i = 0; i < typeCount_; ++i)
            if (!ReadType(i, s.offset + i * kTypeRecordSize)) return false;
        // This check runs after every type is read, since it sums over all the records.
        return InheritanceWithinBounds();
    }

    // A dispatch type reports its whole vtable, inherited functions included,
    // so many small records naming one large base would promise far more
    // members than the file holds. Real libraries declare a few hundredths
    // of a slot per byte of file; one per byte, beyond what one type may
    // inherit from an imported library, is refused.
    bool InheritanceWithinBounds()
    {
        int64_t slots = 0;
        for (const MsftType& t : im_.types)
            if (t.kind == TypeKind::Dispatch) slots += t.cbSizeVft / im_.pointerSize_;
        // A 1,000-byte file may declare up to 1,000 + 65,536 = 66,536 slots across its dispatch
        // types.
        const int64_t allowed = b_.Size() + 0x10000;
        if (slots <= allowed) return true;
        return Fail("its dispatch types declare " + std::to_string(slots) + " functions, more than the " +
                    std::to_string(allowed) + " a library of " + std::to_string(b_.Size()) + " bytes can hold");
    }

    // Each type's members lie in an area of their own. Records that point
    // several types at the same bytes would make a small file promise the
    // types times the area (and the catalogue would hold them all), so such
    // a file is refused before anything of it is decoded: what is decoded
    // then stays within the file's size. False: it overlaps the area of the
    // type in `other`.
    bool ClaimArea(int64_t begin, int64_t end, int32_t type, int32_t& other)
    {
        // Areas are half-open and keyed by their start; the first area starting at or after begin
        // overlaps when it starts before end.
        auto next = areas_.lower_bound(begin);
        if (next != areas_.end() && next->first < end) {
            other = next->second.second;
            return false;
        }
        // The area just before overlaps when it ends after begin. With [100, 200) claimed, [200,
        // 260) is accepted, while [150, 180) is refused and reports the type that owns [100, 200).
        if (next != areas_.begin()) {
            const auto before = std::prev(next);
            if (before->second.first > begin) {
                other = before->second.second;
                return false;
            }
        }
        // The hint is the position found above, so the map stays sorted without a second search.
        areas_.emplace_hint(next, begin, std::make_pair(end, type));
        return true;
    }

    bool ReadType(int32_t index, int64_t at)
    {
        MsftType& t = im_.types[size_t(index)];
        const uint32_t kind = b_.U32(at) & 0xF;
        if (kind > 7) return Fail("type " + std::to_string(index) + " is of an unknown kind");
        t.kind = static_cast<TypeKind>(kind);
        const uint32_t counts = b_.U32(at + 0x18);
        t.functionCount = static_cast<uint16_t>(counts & 0xFFFF);
        t.variableCount = static_cast<uint16_t>(counts >> 16);
        t.guidOffset = b_.I32(at + 0x2C);
        t.flags = static_cast<uint16_t>(b_.U32(at + 0x30));
        const int32_t nameOffset = b_.I32(at + 0x34);
        t.name = Name(nameOffset);
        // The name entry's href becomes the type's own href, which is the key of the href index.
        if (const TableEntry* e = names_.Find(nameOffset)) t.ownHref = uint32_t(e->href);
        t.doc = String(b_.I32(at + 0x3C));
        t.cImplTypes = b_.U16(at + 0x4C);
        t.cbSizeVft = b_.U16(at + 0x4E);
        const int32_t datatype1 = b_.I32(at + 0x54);

        // A coclass finds its first implemented type through the reference table. Other types with
        // implemented types take the record's field as their base, except a dispatch type whose
        // field is -1.
        if (t.kind == TypeKind::Coclass) {
            ReadFirstImplementedType(t, datatype1);
        } else if (t.cImplTypes > 0 && !(t.kind == TypeKind::Dispatch && datatype1 == -1)) {
            t.base = uint32_t(datatype1);
        }
        if (!ReadMembers(index, t, b_.I32(at + 4)))
            return Fail("the members of type " + std::to_string(index) + " " + error_);
        return true;
    }

    // The first entry of the coclass's chain in the reference table, unless
    // it lies outside the table.
    void ReadFirstImplementedType(MsftType& t, int32_t first)
    {
        const MsftImage::Segment s = segments_[kReferenceSegment];
        // A reference entry is taken as 16 bytes, and its first word is the implemented type's
        // reference.
        if (t.cImplTypes > 0 && first >= 0 && int64_t(first) + 16 <= s.length) t.base = b_.U32(s.offset + first);
    }

    bool Member(std::string reason)
    {
        // Like Fail, but the phrase continues "the members of type N" in ReadType.
        error_ = std::move(reason);
        return false;
    }

    bool ReadMembers(int32_t typeIndex, MsftType& t, int32_t memberData)
    {
        // The first indices are set before the empty check, so a type without members points at
        // the current end of the shared vectors.
        t.firstFunc = static_cast<uint32_t>(im_.funcs.size());
        t.firstVar = static_cast<uint32_t>(im_.vars.size());
        const int64_t nf = t.functionCount;
        const int64_t nv = t.variableCount;
        if (nf + nv == 0) return true;
        if (!b_.Has(memberData, 4)) return Member("lie outside the file");
        const int64_t area = memberData + 4;
        const int64_t length = b_.I32(memberData);
        // The records are followed by three arrays of 4 bytes per member (ids, name offsets,
        // record offsets), which is the 12 per member checked here.
        if (length < 0 || !b_.Has(area, length + 12 * (nf + nv))) return Member("lie outside the file");
        const int64_t areaEnd = area + length;
        const int64_t ids = areaEnd;
        // With 2 functions and 1 variable, ids start at area + length, name offsets 12 bytes later
        // and record offsets 24 bytes later.
        const int64_t nameOffsets = ids + 4 * (nf + nv);
        const int64_t recordOffsets = nameOffsets + 4 * (nf + nv);
        // The claim spans from the length word to the end of the record offsets, so two types
        // pointing at one member block are refused.
        if (int32_t other = 0; !ClaimArea(memberData, recordOffsets + 4 * (nf + nv), typeIndex, other))
            return Member("share their bytes with those of type " + std::to_string(other));

        int64_t at = area;
        // Function records lie back to back from the area's start; each one begins with its 16-bit
        // size.
        for (int64_t i = 0; i < nf; ++i) {
            if (at + 4 > areaEnd) return Member("are cut short");
            const int64_t size = b_.U16(at);
            // At least 24 bytes, because ReadFunction reads fixed fields up to offset 24.
            if (size < 24 || at + size > areaEnd) return Member("have a function record of a bad size");
            if (!ReadFunction(t, at, size, b_.I32(ids + 4 * i), b_.I32(nameOffsets + 4 * i)))
                return Member("have a function record with a bad parameter count");
            at += size;
        }
        if (nv > 0) {
            // Variables start where the first variable's record offset, relative to the area,
            // points, and then follow one another; a variable's size is the low byte of its first
            // word.
            at = area + int64_t(b_.I32(recordOffsets + 4 * nf));
            for (int64_t j = 0; j < nv; ++j) {
                if (at < area || at + 4 > areaEnd) return Member("have a variable record outside their area");
                const int64_t size = b_.U32(at) & 0xFF;
                // At least 20 bytes, enough for the value code at offset 16.
                if (size < 20 || at + size > areaEnd) return Member("have a variable record of a bad size");
                MsftVar v;
                v.memid = b_.I32(ids + 4 * (nf + j));
                v.name = Name(b_.I32(nameOffsets + 4 * (nf + j)));
                v.typeCode = b_.I32(at + 4);
                v.varkind = b_.I16(at + 12);
                v.valueCode = b_.I32(at + 16);
                // Records longer than 24 bytes carry a documentation string offset at 24.
                if (size > 24) v.doc = String(b_.I32(at + 24));
                im_.vars.push_back(v);
                at += size;
            }
        }
        return true;
    }

    // The property invoke kinds; a function of any other kind never lends or borrows a name.
    static bool IsProperty(int invkind) { return invkind == 2 || invkind == 4 || invkind == 8; }

    bool ReadFunction(const MsftType& t, int64_t at, int64_t size, int32_t memid, int32_t nameOffset)
    {
        MsftFunc f;
        f.memid = memid;
        f.returnCode = b_.I32(at + 4);
        // The flags word packs the function kind in bits 0-2, the invoke kind in bits 3-6 and a
        // defaults flag in bit 12.
        const uint32_t fkccic = b_.U32(at + 16);
        f.funckind = int(fkccic & 7);
        f.invkind = int((fkccic >> 3) & 0xF);
        const bool hasDefaults = (fkccic & 0x1000) != 0;
        f.cParams = b_.I16(at + 20);
        f.cParamsOpt = b_.I16(at + 22);
        const int64_t n = f.cParams;
        // Parameter data sits at the record's end: 12 bytes per parameter, plus 4 more per
        // parameter when defaults are present.
        const int64_t paramBytes = 12 * n + (hasDefaults ? 4 * n : 0);
        if (n < 0 || 24 + paramBytes > size) return false;
        // Trailing fields count only up to where the parameter data begins.
        if (size - paramBytes > 28) f.doc = String(b_.I32(at + 28));

        // The second accessor of a property may leave its name out and share
        // the one before.
        const size_t index = im_.funcs.size() - t.firstFunc;
        // index > 0 means this type already has a function, so a name is never borrowed from
        // another type's last function.
        if (nameOffset == -1 && index > 0 && IsProperty(f.invkind) && IsProperty(im_.funcs.back().invkind))
            f.name = im_.funcs.back().name;
        else
            f.name = Name(nameOffset);

        f.firstParam = static_cast<uint32_t>(im_.params.size());
        const int64_t records = at + size - 12 * n;
        // With 2 parameters and defaults, the parameter records start 24 bytes before the record's
        // end and the default codes 8 bytes before them.
        const int64_t defaults = at + size - 16 * n;
        for (int64_t j = 0; j < n; ++j) {
            MsftParam p;
            p.typeCode = b_.I32(records + 12 * j);
            p.name = Name(b_.I32(records + 12 * j + 4));
            p.flags = static_cast<uint16_t>(b_.U32(records + 12 * j + 8));
            // A default is taken only when the record has the defaults block and the parameter's
            // own flag asks for one.
            if (hasDefaults && (p.flags & kParamHasDefault)) {
                p.hasDefault = true;
                p.defaultCode = b_.I32(defaults + 4 * j);
            }
            im_.params.push_back(p);
        }
        im_.funcs.push_back(f);
        return true;
    }

    void WalkImportFiles()
    {
        const MsftImage::Segment s = segments_[kImportFileSegment];
        // A segment offset of zero or less yields no import files.
        if (s.offset <= 0) return;
        const int64_t end = s.offset + s.length;
        for (int64_t at = s.offset; at + 14 <= end;) {
            // The 16-bit field at 12 holds the name length shifted left by 2, so 0x30 gives a
            // 12-byte name.
            const int64_t nameLength = b_.U16(at + 12) >> 2;
            if (at + 14 + nameLength > end) break;
            MsftImportFile f;
            f.offset = int32_t(at - s.offset);
            f.guid = im_.GuidAt(b_.I32(at));
            f.lcid = b_.U32(at + 4);
            f.major = b_.U16(at + 8);
            f.minor = b_.U16(at + 10);
            f.fileName = std::string(CutAtNul(b_.Bytes(at + 14, nameLength)));
            im_.importFiles.push_back(std::move(f));
            // Entries are aligned to 4 bytes of file position, not of offset within the segment.
            at = (at + 14 + nameLength + 3) & ~int64_t(3);
        }
    }

    // Pairs of href and type are sorted by href; stable sorting followed by unique keeps the
    // lowest type index for an href shared by several types.
    void BuildHrefIndex()
    {
        auto& index = im_.hrefIndex_;
        for (size_t i = 0; i < im_.types.size(); ++i)
            if (im_.types[i].ownHref) index.emplace_back(*im_.types[i].ownHref, int(i));
        std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        index.erase(std::unique(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                    index.end());
    }

    MsftImage& im_;
    // The reader borrows the image, its bytes and the caller's error string, and it is used for
    // one Read only.
    const ByteView& b_;
    std::string& error_;
    int32_t typeCount_ = 0;
    MsftImage::Segment segments_[kSegmentCount];
    EntryTable names_;
    EntryTable strings_;
    // The bytes each type's members take: begin -> (end, type).
    std::map<int64_t, std::pair<int64_t, int32_t>> areas_;
};

std::unique_ptr<MsftImage> MsftImage::Read(std::string_view image, std::string& error)
{
    // The image keeps a view of `image`, not a copy, so those bytes must outlive it.
    std::unique_ptr<MsftImage> result(new MsftImage());
    result->bytes_ = ByteView(image);
    MsftImageReader reader(*result, error);
    // On failure the partly filled image is dropped, and `error` holds the reason.
    if (!reader.Read()) return nullptr;
    return result;
}

int MsftImage::TypeByOwnHref(uint32_t href) const
{
    // Binary search over the index sorted by BuildHrefIndex; the result is -1 when no type owns
    // the href.
    auto it = std::lower_bound(hrefIndex_.begin(), hrefIndex_.end(), href,
                               [](const auto& e, uint32_t h) { return e.first < h; });
    return (it != hrefIndex_.end() && it->first == href) ? it->second : -1;
}

Guid MsftImage::GuidAt(int32_t offset) const
{
    // GUID entries are 24 bytes each; an unaligned or out-of-table offset gives a default Guid.
    if (offset < 0 || offset % 24 != 0 || int64_t(offset) + 24 > guidTable_.length) return Guid{};
    return GuidFromBytes(bytes_.Pointer(guidTable_.offset + offset));
}

std::optional<MsftImage::ImportRef> MsftImage::ImportRefAt(uint32_t offset) const
{
    // Import references are 12-byte entries: a flags word whose bit 0x10000 marks a reference by
    // GUID, the import file offset, then an index or GUID offset.
    if (offset % 12 != 0 || int64_t(offset) + 12 > importRefTable_.length) return std::nullopt;
    const int64_t at = importRefTable_.offset + offset;
    ImportRef r;
    r.byGuid = (bytes_.U32(at) & 0x10000) != 0;
    r.fileOffset = bytes_.I32(at + 4);
    r.indexOrGuid = bytes_.I32(at + 8);
    return r;
}

} // namespace velmora
