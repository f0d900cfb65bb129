#include <gtest/gtest.h>

#include <random>

#include "catalogue/typelib_reader.h"
#include "registry/registry.h"
#include "support/fixtures.h"
#include "support/msft_builder.h"
#include "support/test_util.h"
#include "support/typelib_dump.h"
#include "typelib/byte_view.h"
#include "typelib/library_set.h"
#include "typelib/msft_library.h"

namespace velmora {
namespace {

// Loads `bytes` as a library and, when it loads, asks it everything a reader
// and the dump ask. Returns whether it loaded. Run under the sanitizers, a
// read outside the file or a runaway recursion fails the test.
bool Exercise(const test::TempDir& dir, const std::string& bytes)
{
    // Read from memory as if from dir/bad.tlb: writing thousands of files
    // would only slow the test down.
    auto set = std::make_unique<LibrarySet>(OpenEmptyRegistry());
    std::string error;
    auto library = MsftTypeLib::Open(bytes, 1, dir.File("bad.tlb"), *set, error);
    if (library) {
        set->AddRoot(*library);
        library->OwnSet(std::move(set));
    }
    if (!library) {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        return false;
    }
    (void)test::DumpTypeLibrary(*library);
    CatalogueModel model;
    try {
        ReadTypeLibrary(model, *library, ReaderObserver{});
    } catch (const std::exception&) {
    }
    return true;
}

// Where the tables of an MSFT file are, for patching fixtures.
struct Layout {
    explicit Layout(const std::string& bytes) : b(bytes)
    {
        const int64_t count = b.I32(0x20);
        directory = 0x54 + 4 * count + ((b.U32(0x14) & 0x100) ? 4 : 0);
    }
    int64_t Segment(int i) const { return b.I32(directory + 16 * i); }
    int64_t SegmentLength(int i) const { return b.I32(directory + 16 * i + 4); }
    int64_t TypeRecord(int i) const { return Segment(0) + 0x64 * i; }
    ByteView b;
    int64_t directory = 0;
};

void Put32(std::string& s, int64_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[size_t(at + i)] = char((v >> (8 * i)) & 0xFF);
}

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Beside the copies, so that imports resolve and the deep paths run.
        test::WriteBytes(dir.File("stdole2.tlb"), test::ReadBytes(test::Fixture("stdole2.tlb")));
    }
    test::TempDir dir;
};

TEST_F(HostileInput, TruncatedFilesAreNoLibrary)
{
    for (const char* name : {"catalogue.tlb", "service.tlb"}) {
        const std::string good = test::ReadBytes(test::Fixture(name));
        ASSERT_TRUE(Exercise(dir, good));
        for (size_t n = 0; n < good.size(); n += (n < 0x400 ? 1 : 11)) EXPECT_FALSE(Exercise(dir, good.substr(0, n))) << n;
    }
}

TEST_F(HostileInput, CorruptedFilesNeverCrash)
{
    std::mt19937 random(12345);
    for (const char* name : {"catalogue.tlb", "service.tlb", "stdole2.tlb"}) {
        const std::string good = test::ReadBytes(test::Fixture(name));
        for (int round = 0; round < 300; ++round) {
            std::string bad = good;
            const int changes = 1 + int(random() % 8);
            for (int k = 0; k < changes; ++k) {
                const size_t at = random() % bad.size();
                // Small numbers, -1 and large ones hit the checks hardest.
                static const char kValues[] = {'\0', '\x01', '\x08', '\x7F', '\x80', '\xFF'};
                bad[at] = (random() % 2) ? kValues[random() % sizeof kValues] : char(random());
            }
            Exercise(dir, bad);
        }
    }
}

TEST_F(HostileInput, CraftedCountsAndLoopsFailCleanly)
{
    const std::string good = test::ReadBytes(test::Fixture("service.tlb"));
    const Layout layout(good);
    // (what, offset, value)
    struct Patch {
        const char* what;
        int64_t at;
        uint32_t value;
    };
    const int64_t shape = layout.TypeRecord(2);
    const int64_t shape2 = layout.TypeRecord(3);
    const uint32_t shapeHref = 2 * 0x64;
    const uint32_t shape2Href = 3 * 0x64;
    const std::vector<std::vector<Patch>> cases = {
        {{"huge type count", 0x20, 0x7FFFFFFF}},
        {{"negative type count", 0x20, 0xFFFFFFFF}},
        {{"huge function count", shape + 0x18, 0x0000FFFF}},
        {{"huge variable count", layout.TypeRecord(0) + 0x18, 0xFFFF0000}},
        {{"member data outside", shape + 4, 0x7FFFFFF0}},
        {{"a type its own base", shape + 0x54, shapeHref}},
        {{"two types each other's base", shape + 0x54, shape2Href}, {"", shape2 + 0x54, shapeHref}},
        {{"vtable far too large", shape + 0x4C, 0xFFF80001}},
        {{"type descriptor pointing at itself", layout.Segment(9), 0x0000001A}, {"", layout.Segment(9) + 4, 0}},
        {{"array descriptor far outside", layout.Segment(9), 0x0000001C}, {"", layout.Segment(9) + 4, 0x7FF0}},
        {{"names segment outside", layout.directory + 16 * 7 + 4, 0x7FFFFFFF}},
        {{"import reference table outside", layout.directory + 16 * 1, 0x7FFFFFF0}},
    };
    for (const auto& patches : cases) {
        std::string bad = good;
        for (const Patch& p : patches) Put32(bad, p.at, p.value);
        Exercise(dir, bad);
        SUCCEED() << patches[0].what;
    }
    // A loop of bases makes the dispatch type's functions fail, nothing more.
    std::string looped = good;
    Put32(looped, shape + 0x54, shapeHref);
    test::WriteBytes(dir.File("loop.tlb"), looped);
    const auto library = LoadTypeLib(dir.File("loop.tlb"), *OpenEmptyRegistry());
    ASSERT_TRUE(library);
    const ITypeInfo* type = library->GetTypeInfo(2);
    EXPECT_FALSE(type->GetFuncDesc(0));
    EXPECT_FALSE(type->GetFuncDesc(10));
    EXPECT_TRUE(type->GetNames(0x60001234, 80).empty());
}

// Each type's members take bytes of their own: a library is read in time
// and memory bound by its size. Records that all point at one member area
// used to be decoded once per type (a 741 KB file took 1.5 GB), and many
// dispatch types naming one large base promise far more than the file holds.
TEST_F(HostileInput, LibrariesPromisingMoreThanTheyHoldAreRefused)
{
    std::string error;
    auto open = [&](const std::string& bytes) {
        auto set = std::make_unique<LibrarySet>(OpenEmptyRegistry());
        error.clear();
        return MsftTypeLib::Open(bytes, 1, dir.File("built.tlb"), *set, error) != nullptr;
    };
    ASSERT_TRUE(open(test::BuildMsftLibrary(200, 100, false))) << error;

    const std::string shared = test::BuildMsftLibrary(200, 100, true);
    EXPECT_FALSE(open(shared));
    EXPECT_EQ(error, "the members of type 1 share their bytes with those of type 0");

    // Every type but the first made a dispatch type deriving from it, with
    // the largest vtable the record can declare.
    std::string inheriting = test::BuildMsftLibrary(200, 100, false);
    const Layout layout(inheriting);
    for (int i = 1; i < 200; ++i) {
        const int64_t at = layout.TypeRecord(i);
        Put32(inheriting, at, 4);                                 // dispatch
        Put32(inheriting, at + 0x4C, 1 | 0xFFFCu << 16);          // one base, 16,383 slots
        Put32(inheriting, at + 0x54, 0);                          // type 0
    }
    EXPECT_FALSE(open(inheriting));
    EXPECT_NE(error.find("its dispatch types declare 3260217 functions, more than the"), std::string::npos) << error;
}

TEST_F(HostileInput, NotALibraryAtAll)
{
    EXPECT_FALSE(Exercise(dir, ""));
    EXPECT_FALSE(Exercise(dir, "MSFT"));
    EXPECT_FALSE(Exercise(dir, "SLTG and more bytes to make it long enough to look like a header"));
    EXPECT_FALSE(Exercise(dir, "MZ but no PE header"));
    EXPECT_FALSE(Exercise(dir, std::string(4096, '\0')));
    std::string error;
    EXPECT_FALSE(LoadTypeLib(dir.File("missing.tlb"), *OpenEmptyRegistry(), error));
    EXPECT_NE(error.find("missing.tlb"), std::string::npos);
}

} // namespace
} // namespace velmora
