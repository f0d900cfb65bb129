#include "typelib/pe_resource.h"

#include <cstdio>
#include <vector>

#include "typelib/byte_view.h"

namespace velmora {

namespace {

using Outcome = PeTypeLibLookup::Outcome;

struct Section {
    uint32_t virtualAddress;
    uint32_t rawSize;
    uint32_t rawPointer;
};

struct PeLayout {
    std::vector<Section> sections;
    uint32_t resourceRva = 0;
};

// The file offset of an RVA, or -1 when no section holds it.
int64_t RvaToOffset(const PeLayout& pe, uint32_t rva)
{
    for (const Section& s : pe.sections)
        if (rva >= s.virtualAddress && uint64_t(rva) < uint64_t(s.virtualAddress) + s.rawSize)
            return int64_t(rva - s.virtualAddress) + s.rawPointer;
    return -1;
}

// The end (file offset) of the section's raw data that holds `rva`.
int64_t SectionEnd(const PeLayout& pe, uint32_t rva)
{
    for (const Section& s : pe.sections)
        if (rva >= s.virtualAddress && uint64_t(rva) < uint64_t(s.virtualAddress) + s.rawSize)
            return int64_t(s.rawPointer) + s.rawSize;
    return -1;
}

std::string Hex(int64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// Reads the headers of a file that starts with "MZ". Empty: read; otherwise
// what is damaged and where, for the message.
std::string ReadLayout(const ByteView& file, PeLayout& pe)
{
    if (!file.Has(0, 0x40)) return "its header is cut short at " + std::to_string(file.Size()) + " bytes";
    const int64_t peAt = file.U32(0x3C);
    if (!file.Has(peAt, 24)) return "the PE header named at offset 0x3C (" + Hex(peAt) + ") lies outside the file";
    if (file.U32(peAt) != 0x00004550) return "there is no PE header at offset " + Hex(peAt);  // "PE\0\0"
    const uint16_t sectionCount = file.U16(peAt + 6);
    const uint16_t optionalSize = file.U16(peAt + 20);
    const int64_t optional = peAt + 24;
    if (!file.Has(optional, optionalSize) || optionalSize < 2)
        return "its optional header at offset " + Hex(optional) + " is cut short";
    const uint16_t magic = file.U16(optional);
    int64_t countAt = 0;
    int64_t directoryAt = 0;
    if (magic == 0x10B) {
        countAt = 92;
        directoryAt = 96;
    } else if (magic == 0x20B) {
        countAt = 108;
        directoryAt = 112;
    } else {
        return "its optional header at offset " + Hex(optional) + " is of an unknown kind (" + Hex(magic) + ")";
    }
    // The resource directory is data directory 2; the optional header must
    // actually reach that far.
    if (optionalSize >= countAt + 4) {
        const uint32_t directoryCount = file.U32(optional + countAt);
        const int64_t entryAt = directoryAt + 2 * 8;
        if (directoryCount > 2 && optionalSize >= entryAt + 8) pe.resourceRva = file.U32(optional + entryAt);
    }
    const int64_t table = optional + optionalSize;
    if (!file.Has(table, int64_t(sectionCount) * 40))
        return "its section table at offset " + Hex(table) + " lies outside the file";
    pe.sections.reserve(sectionCount);
    for (int64_t i = 0; i < sectionCount; ++i) {
        const int64_t at = table + i * 40;
        pe.sections.push_back(Section{file.U32(at + 12), file.U32(at + 16), file.U32(at + 20)});
    }
    return {};
}

// One level of the resource tree.
class ResourceTree {
public:
    ResourceTree(const ByteView& file, int64_t root, int64_t end) : file_(file), root_(root), end_(end) {}

    struct Entry {
        uint32_t name;
        uint32_t target;
    };

    // The entries of the directory at `offset` (from the root); false when it
    // does not fit inside the resource section.
    bool Entries(uint32_t offset, std::vector<Entry>& entries) const
    {
        entries.clear();
        const int64_t at = root_ + offset;
        if (!Inside(at, 16)) return false;
        const int64_t count = int64_t(file_.U16(at + 12)) + file_.U16(at + 14);
        if (!Inside(at + 16, count * 8)) return false;
        entries.reserve(size_t(count));
        for (int64_t i = 0; i < count; ++i)
            entries.push_back(Entry{file_.U32(at + 16 + i * 8), file_.U32(at + 20 + i * 8)});
        return true;
    }

    // Whether a named entry's counted UTF-16 name is `text` (ASCII letters
    // compared without regard to case).
    bool NameIs(uint32_t name, std::string_view text) const
    {
        const int64_t at = root_ + (name & 0x7FFFFFFF);
        if (!Inside(at, 2)) return false;
        const int64_t length = file_.U16(at);
        if (!Inside(at + 2, length * 2) || length != int64_t(text.size())) return false;
        for (int64_t i = 0; i < length; ++i) {
            uint16_t c = file_.U16(at + 2 + i * 2);
            if (c >= 'a' && c <= 'z') c = static_cast<uint16_t>(c - 'a' + 'A');
            if (c != static_cast<unsigned char>(text[size_t(i)])) return false;
        }
        return true;
    }

    bool Inside(int64_t at, int64_t count) const { return file_.Has(at, count) && at + count <= end_; }

private:
    const ByteView& file_;
    int64_t root_;
    int64_t end_;
};

constexpr uint32_t kHighBit = 0x80000000u;

PeTypeLibLookup Missing(std::string reason)
{
    PeTypeLibLookup r;
    r.outcome = Outcome::Missing;
    r.reason = std::move(reason);
    return r;
}

} // namespace

PeTypeLibLookup FindTypeLibResource(std::string_view bytes, uint16_t resourceId)
{
    const ByteView file(bytes);
    // Only a file that starts like a program file is read as one; a
    // damaged one is no library, and the message says where it is damaged.
    if (!bytes.starts_with("MZ")) return PeTypeLibLookup{};
    PeLayout pe;
    if (std::string damage = ReadLayout(file, pe); !damage.empty())
        return Missing("the program file is damaged: " + damage);
    if (pe.resourceRva == 0) return Missing("the program file has no resources");
    const int64_t root = RvaToOffset(pe, pe.resourceRva);
    if (root < 0) return Missing("the program file's resource directory lies in no section");
    const ResourceTree tree(file, root, SectionEnd(pe, pe.resourceRva));

    std::vector<ResourceTree::Entry> entries;
    if (!tree.Entries(0, entries)) return Missing("the program file's resource directory is damaged");
    // Level 1: the named type TYPELIB (a numbered type never matches).
    const ResourceTree::Entry* type = nullptr;
    for (const auto& e : entries)
        if ((e.name & kHighBit) && tree.NameIs(e.name, "TYPELIB")) {
            type = &e;
            break;
        }
    if (!type) return Missing("the program file carries no type library");
    if (!(type->target & kHighBit)) return Missing("the program file's resource directory is damaged");

    // Level 2: the numbered entry; a library stored under a name is not found.
    if (!tree.Entries(type->target & ~kHighBit, entries))
        return Missing("the program file's resource directory is damaged");
    const ResourceTree::Entry* name = nullptr;
    for (const auto& e : entries)
        if (!(e.name & kHighBit) && (e.name & 0xFFFF) == resourceId) {
            name = &e;
            break;
        }
    if (!name) return Missing("the program file carries no type library number " + std::to_string(resourceId));
    if (!(name->target & kHighBit)) return Missing("the program file's resource directory is damaged");

    // Level 3: the language.
    if (!tree.Entries(name->target & ~kHighBit, entries) || entries.empty())
        return Missing("the program file's resource directory is damaged");
    const ResourceTree::Entry* language = nullptr;
    for (uint16_t wanted : {uint16_t(0x0000), uint16_t(0x0409), uint16_t(0x0009)}) {
        for (const auto& e : entries)
            if (!(e.name & kHighBit) && (e.name & 0xFFFF) == wanted) {
                language = &e;
                break;
            }
        if (language) break;
    }
    if (!language) language = &entries.front();
    if (language->target & kHighBit) return Missing("the program file's resource directory is damaged");

    const int64_t dataEntry = root + language->target;
    if (!tree.Inside(dataEntry, 16)) return Missing("the program file's resource directory is damaged");
    const uint32_t rva = file.U32(dataEntry);
    const uint32_t size = file.U32(dataEntry + 4);
    const int64_t at = RvaToOffset(pe, rva);
    if (at < 0 || !file.Has(at, size)) return Missing("the type library resource lies outside the file");
    PeTypeLibLookup found;
    found.outcome = Outcome::Found;
    found.image = file.Bytes(at, size);
    return found;
}

} // namespace velmora
