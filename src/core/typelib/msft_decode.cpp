/*
 * Decodes the type codes and value codes that MSFT member records carry. A negative code holds its
 * data inline. A non-negative code is an offset into the descriptor, array or value table;
 * pointers, safe arrays and fixed arrays are followed recursively under a depth cap against cyclic
 * entries. Every read goes through the image's bounds-checked byte view. A code that leaves its
 * table, or names a type the platform will not copy, yields nullopt.
 */
#include "typelib/msft_decode.h"

namespace velmora {

namespace {

// Descriptor chains in real libraries are a few levels deep; anything deeper
// is a loop of entries pointing at each other.
constexpr int kMaxDescriptorDepth = 64;

std::optional<TypeDesc> DecodeEntry(const MsftImage& image, int64_t entry, int depth);

// An array descriptor is 8 bytes (element, element kind, dimension count, a word not read here)
// followed by 8 bytes per dimension, and all of them must lie inside the array table.
std::optional<TypeDesc> DecodeArray(const MsftImage& image, int64_t offset, int depth)
{
    const ByteView& b = image.Bytes();
    const MsftImage::Segment& table = image.arrayTable;
    if (!table.Present() || offset < 0 || offset + 8 > table.length) return std::nullopt;
    const int64_t at = table.offset + offset;
    const int16_t element = b.I16(at);
    const int16_t elementKind = b.I16(at + 2);
    const int16_t dimensions = b.I16(at + 4);
    // With 3 dimensions the descriptor needs offset + 32 bytes of table; a negative count is
    // refused.
    if (dimensions < 0 || offset + 8 + 8 * int64_t(dimensions) > table.length) return std::nullopt;
    TypeDesc desc;
    desc.vt = vt::CArray;
    // A negative element kind marks the element as an inline base type whose low 12 bits are its
    // vt; otherwise the element field is a byte offset into the descriptor table.
    if (elementKind < 0) {
        desc.inner = std::make_shared<TypeDesc>(TypeDesc{static_cast<uint16_t>(element & 0x0FFF), 0, nullptr});
    } else {
        if (element < 0) return std::nullopt;
        // element / 8 turns the byte offset into an entry index: offset 24 is entry 3.
        auto inner = DecodeEntry(image, element / 8, depth + 1);
        if (!inner) return std::nullopt;
        desc.inner = std::make_shared<TypeDesc>(std::move(*inner));
    }
    return desc;
}

std::optional<TypeDesc> DecodeEntry(const MsftImage& image, int64_t entry, int depth)
{
    // Each nested descriptor adds one to depth, so a chain of entries that points back into itself
    // stops after 64 levels with nullopt.
    if (depth > kMaxDescriptorDepth) return std::nullopt;
    const MsftImage::Segment& table = image.typeDescTable;
    // Entries are 8 bytes each; table.length / 8 leaves out a trailing partial entry.
    if (entry < 0 || entry >= table.length / 8) return std::nullopt;
    const ByteView& b = image.Bytes();
    const int64_t at = table.offset + entry * 8;
    const int16_t kind = b.I16(at);
    const int16_t lo = b.I16(at + 4);
    const int16_t hi = b.I16(at + 6);
    TypeDesc desc;
    // The kind tests compare the whole field; any other value is a base type.
    if (kind == vt::Ptr || kind == vt::SafeArray) {
        desc.vt = static_cast<uint16_t>(kind);
        // A negative high word means the low word is the target's vt itself, accepted only from 0
        // to 31; otherwise the low word is the byte offset of another entry.
        if (hi < 0) {
            if (lo < 0 || lo > 31) return std::nullopt;
            desc.inner = std::make_shared<TypeDesc>(TypeDesc{static_cast<uint16_t>(lo), 0, nullptr});
        } else {
            // Only the low word is an offset; a negative one would wrap.
            if (lo < 0) return std::nullopt;
            auto inner = DecodeEntry(image, lo / 8, depth + 1);
            if (!inner) return std::nullopt;
            desc.inner = std::make_shared<TypeDesc>(std::move(*inner));
        }
        return desc;
    }
    // A fixed array's low word is an offset in the array table, not in the descriptor table.
    if (kind == vt::CArray) return DecodeArray(image, lo, depth + 1);
    if (kind == vt::UserDefined) {
        desc.vt = vt::UserDefined;
        // Each word is widened as unsigned, so a negative low word does not spill into the high
        // half: low 0x0010 and high 0x0002 give 0x00020010.
        desc.hreftype = uint32_t(static_cast<uint16_t>(lo)) | uint32_t(static_cast<uint16_t>(hi)) << 16;
        return desc;
    }
    // Only the low 12 bits are kept; any flag bits above them are dropped.
    desc.vt = static_cast<uint16_t>(kind & 0x0FFF);
    return desc;
}

// Whether the platform copies a value of this vt (and so hands it out).
bool Copyable(uint16_t vtype)
{
    // The vt is split into a base (low 12 bits) and flags (top 4 bits); a flagged Empty or Null, a
    // base at or above Void, and base 15 are all refused.
    const uint16_t base = vtype & 0x0FFF;
    const uint16_t flags = vtype & 0xF000;
    if (flags & 0x9000) return false;  // vector, reserved
    if (flags && base <= vt::Null) return false;
    return base < vt::Void && base != 15;
}

} // namespace

std::optional<TypeDesc> DecodeTypeCode(const MsftImage& image, int32_t code)
{
    // A negative type code is itself the base type: its low 12 bits are the vt.
    if (code < 0) return TypeDesc{static_cast<uint16_t>(code & 0x0FFF), 0, nullptr};
    // A non-negative code is a byte offset into the descriptor table and is turned into an entry
    // index here.
    return DecodeEntry(image, code / 8, 0);
}

std::optional<Variant> DecodeValueCode(const MsftImage& image, int32_t code)
{
    Variant v;
    if (code < 0) {
        // Inline: 26 bits, not sign-extended, read back through the field of
        // the value's own type.
        v.vt = static_cast<uint16_t>((uint32_t(code) >> 26) & 0x1F);
        // Bits 26 to 30 carry the vt and bits 0 to 25 carry the data; an inline I1 with raw
        // 0x3FFFFFF keeps only 0xFF and becomes -1.
        const uint32_t raw = uint32_t(code) & 0x03FFFFFF;
        if (!Copyable(v.vt)) return std::nullopt;
        switch (v.vt) {
        // The small signed types are sign-extended from their own width to the 64-bit bits.
        case vt::I1: v.bits = uint64_t(int64_t(int8_t(raw & 0xFF))); break;
        case vt::UI1: v.bits = raw & 0xFF; break;
        case vt::I2:
        case vt::Bool: v.bits = uint64_t(int64_t(int16_t(raw & 0xFFFF))); break;
        case vt::UI2: v.bits = raw & 0xFFFF; break;
        // A string inline would be a pointer made of 26 bits: the platform
        // follows it, a reader must not.
        case vt::Bstr: return std::nullopt;
        // Every other copyable type keeps the 26 raw bits, zero-extended.
        default: v.bits = raw; break;
        }
        return v;
    }
    const MsftImage::Segment& table = image.valueTable;
    // A value record is a 2-byte vt at the code's offset followed by its data; at least the vt
    // must lie inside the value table.
    if (!table.Present() || int64_t(code) + 2 > table.length) return std::nullopt;
    const ByteView& b = image.Bytes();
    const int64_t at = table.offset + code;
    v.vt = b.U16(at);
    if (!Copyable(v.vt)) return std::nullopt;
    switch (v.vt) {
    case vt::Empty: case vt::Null: case vt::R4: case vt::Error: case vt::UI4: case vt::UInt:
        if (!b.Has(at + 2, 4)) return std::nullopt;
        // These four-byte types are kept zero-extended in bits.
        v.bits = b.U32(at + 2);
        break;
    case vt::I4: case vt::Int:
        if (!b.Has(at + 2, 4)) return std::nullopt;
        v.bits = uint64_t(int64_t(b.I32(at + 2)));
        break;
    // The 16-bit and 8-bit types are read from a field checked as four bytes wide, keeping only
    // its low bytes, sign-extended for the signed types.
    case vt::I2: case vt::Bool:
        if (!b.Has(at + 2, 4)) return std::nullopt;
        v.bits = uint64_t(int64_t(b.I16(at + 2)));
        break;
    case vt::UI2:
        if (!b.Has(at + 2, 4)) return std::nullopt;
        v.bits = b.U16(at + 2);
        break;
    case vt::I1:
        if (!b.Has(at + 2, 4)) return std::nullopt;
        v.bits = uint64_t(int64_t(int8_t(b.U8(at + 2))));
        break;
    case vt::UI1:
        if (!b.Has(at + 2, 4)) return std::nullopt;
        v.bits = b.U8(at + 2);
        break;
    case vt::R8: case vt::Cy: case vt::Date: case vt::Decimal: case vt::I8: case vt::UI8:
        // These types take the 8 bytes after the vt.
        if (!b.Has(at + 2, 8)) return std::nullopt;
        v.bits = b.U64(at + 2);
        break;
    case vt::Bstr: {
        if (!b.Has(at + 2, 4)) return std::nullopt;
        const int32_t length = b.I32(at + 2);
        if (length == -1) break;  // a null string
        // Any other negative length, or text running past the file, fails the value; otherwise
        // exactly `length` bytes are copied as they are.
        if (length < 0 || !b.Has(at + 6, length)) return std::nullopt;
        v.text = std::string(b.Bytes(at + 6, length));
        break;
    }
    default:
        break;  // no data: the value stays empty
    }
    return v;
}

} // namespace velmora
