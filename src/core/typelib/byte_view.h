#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora {

// Little-endian reads from a block of bytes that never step outside it.
// Offsets are 64-bit and signed so that values taken from a file (which may
// be negative or huge) can be checked without overflow; `Has` is the check,
// the readers return 0 for any byte outside the block.
class ByteView {
public:
    ByteView() = default;
    explicit ByteView(std::string_view bytes) : bytes_(bytes) {}

    int64_t Size() const { return static_cast<int64_t>(bytes_.size()); }
    bool Has(int64_t offset, int64_t count) const
    {
        return offset >= 0 && count >= 0 && offset <= Size() && count <= Size() - offset;
    }

    uint8_t U8(int64_t offset) const { return Has(offset, 1) ? static_cast<uint8_t>(bytes_[size_t(offset)]) : 0; }
    uint16_t U16(int64_t offset) const
    {
        if (!Has(offset, 2)) return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        return static_cast<uint16_t>(p[0] | p[1] << 8);
    }
    uint32_t U32(int64_t offset) const
    {
        if (!Has(offset, 4)) return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    uint64_t U64(int64_t offset) const { return uint64_t(U32(offset)) | uint64_t(U32(offset + 4)) << 32; }
    int16_t I16(int64_t offset) const { return static_cast<int16_t>(U16(offset)); }
    int32_t I32(int64_t offset) const { return static_cast<int32_t>(U32(offset)); }

    // The bytes [offset, offset + count), or empty when they are not all here.
    std::string_view Bytes(int64_t offset, int64_t count) const
    {
        return Has(offset, count) ? bytes_.substr(size_t(offset), size_t(count)) : std::string_view();
    }
    const unsigned char* Pointer(int64_t offset) const
    {
        return reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
    }

private:
    std::string_view bytes_;
};

} // namespace velmora
