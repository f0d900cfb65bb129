/*
 * Lays out a PE resource section from a flat list of resources and wraps it in a one-section PE32
 * or PE32+ header. The resources are grouped into a three-level tree of type, name and language.
 * Directories and their entries are written breadth-first, followed by data entries, name strings
 * and data. Entry fields that point forward are recorded as patches and filled in once every
 * target's offset is known. The section sits at virtual address 0x1000 and file offset 0x200, so a
 * data address is 0x1000 plus its offset within the section.
 */
#include "support/pe_builder.h"

#include <algorithm>
#include <map>

#include "support/little_endian.h"

namespace velmora::test {

namespace {

void Align(std::string& s, size_t to)
{
    while (s.size() % to) s += '\0';
}

// A key of one directory level: named entries sort before numbered ones.
struct Key {
    std::string name;
    uint16_t id = 0;
    bool operator<(const Key& o) const
    {
        // Named keys sort before numbered ones, so {"TYPELIB"} comes before {id 16}. Within each
        // group, names compare as std::string and numbers by value.
        if (name.empty() != o.name.empty()) return !name.empty();
        return name.empty() ? id < o.id : name < o.name;
    }
};

constexpr uint32_t kSectionRva = 0x1000;

std::string BuildResourceSection(const std::vector<PeResource>& resources)
{
    using Languages = std::map<uint16_t, size_t>;  // language -> resource
    std::map<Key, std::map<Key, Languages>> tree;
    for (size_t i = 0; i < resources.size(); ++i) {
        const PeResource& r = resources[i];
        // A repeated type, name and language keeps only the last index in the tree. The earlier
        // duplicate still gets a data entry and its bytes written below, but no directory entry
        // leads to it.
        tree[Key{r.typeName, r.typeId}][Key{r.name, r.nameId}][r.language] = i;
    }
    std::string s;
    struct Patch {
        size_t at;
        const void* target;  // a directory, a data entry or a string
        bool directory;
    };
    std::vector<Patch> patches;
    std::map<const void*, size_t> placed;
    std::vector<std::pair<const std::string*, size_t>> strings;  // name, entry offset

    // Writes a 16-byte directory header whose last four bytes are the named count, then the
    // numbered count. It records the header's offset so patches can find it.
    auto directory = [&](const void* self, size_t named, size_t count) {
        placed[self] = s.size();
        s.append(16, '\0');
        Put16(s, s.size() - 4, uint32_t(named));
        Put16(s, s.size() - 2, uint32_t(count - named));
    };
    // Writes an 8-byte entry. Its first word is the numeric id, or is left for the name string's
    // offset. Its second word is filled in by a patch once the target's offset is known.
    auto entry = [&](const Key& key, const void* target, bool isDirectory) {
        const size_t at = s.size();
        s.append(8, '\0');
        if (key.name.empty()) Put32(s, at, key.id);
        else strings.emplace_back(&key.name, at);
        patches.push_back(Patch{at + 4, target, isDirectory});
    };
    auto namedCount = [](const auto& map) {
        return size_t(std::count_if(map.begin(), map.end(), [](const auto& kv) { return !kv.first.name.empty(); }));
    };

    // The order is breadth-first: the root, then every name-level directory, then every
    // language-level directory. Each directory's entries directly follow its header.
    directory(&tree, namedCount(tree), tree.size());
    for (auto& [type, names] : tree) entry(type, &names, true);
    for (auto& [type, names] : tree) {
        directory(&names, namedCount(names), names.size());
        for (auto& [name, languages] : names) entry(name, &languages, true);
    }
    for (auto& [type, names] : tree)
        for (auto& [name, languages] : names) {
            directory(&languages, 0, languages.size());
            // Language entries are always numbered. Their targets are the resources' data entries,
            // not directories.
            for (auto& [language, index] : languages) entry(Key{"", language}, &resources[index], false);
        }
    std::map<const void*, size_t> dataEntries;
    for (const PeResource& r : resources) {
        dataEntries[&r] = s.size();
        s.append(16, '\0');
    }
    for (auto& [name, at] : strings) {
        // The high bit marks a name offset. The string is a 16-bit length followed by each byte
        // widened to 16 bits, which matches UTF-16 only for ASCII names.
        Put32(s, at, 0x80000000u | uint32_t(s.size()));
        const size_t start = s.size();
        s.append(2 + 2 * name->size(), '\0');
        Put16(s, start, uint32_t(name->size()));
        for (size_t i = 0; i < name->size(); ++i) Put16(s, start + 2 + 2 * i, uint8_t((*name)[i]));
    }
    for (const PeResource& r : resources) {
        // Each data block starts on an 8-byte boundary. Its data entry gets the address 0x1000
        // plus that offset, and the byte size.
        Align(s, 8);
        Put32(s, dataEntries[&r], kSectionRva + uint32_t(s.size()));
        Put32(s, dataEntries[&r] + 4, uint32_t(r.data.size()));
        s += r.data;
    }
    for (const Patch& p : patches) {
        // Links to directories carry the high bit. Links to data entries are plain offsets.
        if (p.directory) Put32(s, p.at, 0x80000000u | uint32_t(placed[p.target]));
        else Put32(s, p.at, uint32_t(dataEntries[p.target]));
    }
    // Pads the section to the 0x200 file alignment the section header declares.
    Align(s, 0x200);
    return s;
}

} // namespace

std::string BuildPe(bool pe32Plus, const std::vector<PeResource>& resources)
{
    const std::string section = BuildResourceSection(resources);
    // The optional header is 224 bytes for PE32 and 240 for PE32+; it decides where the section
    // table starts.
    const size_t optionalSize = pe32Plus ? 240 : 224;
    const size_t peAt = 0x40;
    // The optional header follows the 4-byte signature and the 20-byte file header.
    const size_t optional = peAt + 24;
    const size_t table = optional + optionalSize;
    std::string pe(0x200, '\0');
    pe[0] = 'M';
    pe[1] = 'Z';
    Put32(pe, 0x3C, uint32_t(peAt));
    pe.replace(peAt, 4, std::string("PE\0\0", 4));
    Put16(pe, peAt + 4, pe32Plus ? 0x8664 : 0x14C);
    Put16(pe, peAt + 6, 1);  // sections
    Put16(pe, peAt + 20, uint32_t(optionalSize));
    Put16(pe, peAt + 22, 0x2102);  // a DLL
    Put16(pe, optional, pe32Plus ? 0x20B : 0x10B);
    // The data directory count and the directories sit 16 bytes further into the larger PE32+
    // header. Directory index 2 is the resource directory.
    const size_t countAt = optional + (pe32Plus ? 108 : 92);
    const size_t directories = optional + (pe32Plus ? 112 : 96);
    Put32(pe, countAt, 16);
    Put32(pe, directories + 2 * 8, kSectionRva);
    Put32(pe, directories + 2 * 8 + 4, uint32_t(section.size()));
    // Section header: name, virtual size, virtual address, raw size, and raw data at 0x200. The
    // headers fill exactly 0x200 bytes, so the section appended below lands there.
    pe.replace(table, 5, ".rsrc");
    Put32(pe, table + 8, uint32_t(section.size()));
    Put32(pe, table + 12, kSectionRva);
    Put32(pe, table + 16, uint32_t(section.size()));
    Put32(pe, table + 20, 0x200);
    return pe + section;
}

} // namespace velmora::test
