#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/guid.h"
#include "typelib/byte_view.h"
#include "typelib/type_library.h"

namespace velmora {

// The tables of one MSFT type library, read and checked once when the file is
// opened. Every offset, count and size taken from the file is checked here;
// a file that fails a check is not a library. What is only decoded on demand
// (type descriptors, constant values) is checked where it is decoded, and a
// fault there fails that one member, as the platform's service fails it.
//
// Texts are views into the image; an absent text is nullopt (an offset of -1,
// or one that is not the start of a table entry).

using Text = std::optional<std::string_view>;

struct MsftParam {
    int32_t typeCode = 0;
    Text name;
    uint16_t flags = 0;
    int32_t defaultCode = 0;  // meaningful when hasDefault
    bool hasDefault = false;
};

struct MsftFunc {
    int32_t memid = 0;
    Text name;
    Text doc;
    int32_t returnCode = 0;
    int funckind = 0;
    int invkind = 0;
    int16_t cParams = 0;
    int16_t cParamsOpt = 0;
    uint32_t firstParam = 0;  // into MsftImage::params
};

struct MsftVar {
    int32_t memid = 0;
    Text name;
    Text doc;
    int32_t typeCode = 0;
    int varkind = 0;
    int32_t valueCode = 0;
};

struct MsftType {
    TypeKind kind = TypeKind::Enum;
    Text name;
    Text doc;
    int32_t guidOffset = -1;
    uint16_t flags = 0;
    uint16_t functionCount = 0;
    uint16_t variableCount = 0;
    uint16_t cImplTypes = 0;
    uint16_t cbSizeVft = 0;
    // The type's own hreftype: the first field of its name's table entry.
    std::optional<uint32_t> ownHref;
    // hreftype of the first implemented type (interface: the base). Only
    // the first is ever asked for; reading a coclass's whole chain would let
    // many coclasses walk one long chain each.
    std::optional<uint32_t> base;
    uint32_t firstFunc = 0;  // into MsftImage::funcs
    uint32_t firstVar = 0;   // into MsftImage::vars
};

struct MsftImportFile {
    int32_t offset = 0;  // from the start of the import-file table
    Guid guid;
    uint32_t lcid = 0;
    uint16_t major = 0;
    uint16_t minor = 0;
    std::string fileName;
};

class MsftImage {
public:
    // Reads `image` (which must outlive the result). nullptr with `error` set
    // when it is not a readable MSFT library.
    static std::unique_ptr<MsftImage> Read(std::string_view image, std::string& error);

    MsftImage(const MsftImage&) = delete;
    MsftImage& operator=(const MsftImage&) = delete;

    const ByteView& Bytes() const { return bytes_; }
    int PointerSize() const { return pointerSize_; }

    Text libraryName;
    Text libraryDoc;
    Guid libraryGuid;
    uint32_t libraryLcid = 0;
    uint16_t libraryMajor = 0;
    uint16_t libraryMinor = 0;

    std::vector<MsftType> types;
    std::vector<MsftFunc> funcs;
    std::vector<MsftVar> vars;
    std::vector<MsftParam> params;
    std::vector<MsftImportFile> importFiles;

    // The first type whose own hreftype is `href`, or -1.
    int TypeByOwnHref(uint32_t href) const;
    // The type's GUID; a missing or bad GUID offset gives the null GUID.
    Guid GuidAt(int32_t guidOffset) const;

    struct ImportRef {
        bool byGuid = false;
        int32_t fileOffset = 0;
        int32_t indexOrGuid = 0;
    };
    // The import-reference entry at `offset` of its table, if there is one.
    std::optional<ImportRef> ImportRefAt(uint32_t offset) const;

    // Segments decoded on demand: [offset, offset + length) of the image, or
    // an empty range when the segment is absent.
    struct Segment {
        int64_t offset = 0;
        int64_t length = 0;
        bool Present() const { return length > 0; }
    };
    Segment typeDescTable;
    Segment arrayTable;
    Segment valueTable;

private:
    MsftImage() = default;

    ByteView bytes_;
    int pointerSize_ = 4;
    Segment importRefTable_;
    Segment guidTable_;
    // (own hreftype, type index), sorted, first index of each hreftype only.
    std::vector<std::pair<uint32_t, int>> hrefIndex_;

    friend class MsftImageReader;
};

} // namespace velmora
