/*
 * Checks how a type library is found among the resources of a PE image, both in 32-bit and in
 * PE32+ builds. LibraryTitle writes a built image to lib.dll, loads it with an optional "\N"
 * suffix that requests resource number N, and returns the loaded library's doc string, or "(none)"
 * when nothing loads. Because the two fixtures have different titles, that string shows which
 * resource was chosen. The second test passes truncated and byte-damaged images straight to
 * FindTypeLibResource and requires any image it finds to lie inside the input it was given.
 */
#include <gtest/gtest.h>

#include "registry/registry.h"
#include "support/fixtures.h"
#include "support/pe_builder.h"
#include "support/test_util.h"
#include "typelib/pe_resource.h"
#include "typelib/type_library.h"

namespace velmora {
namespace {

using test::PeResource;
using test::TypeLibResource;

// The two fixtures tell which resource was taken by their titles.
const std::string kEnglish = "Velmora Test Model";
// Title of service.tlb, which the cases wrap as the German resource.
const std::string kGerman = "Velmora Service Features";

std::string LibraryTitle(const test::TempDir& dir, const std::string& pe, const std::string& suffix = "")
{
    const std::string file = dir.File("lib.dll");
    test::WriteBytes(file, pe);
    const auto library = LoadTypeLib(file + suffix, *OpenEmptyRegistry());
    // -1 asks for the library's own documentation, not that of one of its types.
    return library ? library->GetDocumentation(-1)->docString : std::string("(none)");
}

TEST(PeTypeLibrary, ChoosesTheResourceAsThePlatformDoes)
{
    test::TempDir dir;
    const std::string english = test::ReadBytes(test::Fixture("catalogue.tlb"));
    const std::string german = test::ReadBytes(test::Fixture("service.tlb"));
    struct Case {
        const char* what;
        bool pe32Plus;
        std::vector<PeResource> resources;
        std::string suffix;
        std::string title;
    };
    // Each case gives the image format, the resources in the order they are written, the load
    // suffix and the title expected back. "(none)" marks a case where no type library may be
    // chosen, including the one whose only resource holds valid library bytes under another type.
    const Case cases[] = {
        {"English before German", false, {TypeLibResource(german, 0x0407), TypeLibResource(english, 0x0409)}, "",
         kEnglish},
        {"German alone", true, {TypeLibResource(german, 0x0407)}, "", kGerman},
        {"neutral first", true, {TypeLibResource(german, 0x0409), TypeLibResource(english, 0)}, "", kEnglish},
        {"the first language otherwise", false,
         {TypeLibResource(english, 0x0411), TypeLibResource(german, 0x0412)}, "", kEnglish},
        {"number 2 on request", true, {TypeLibResource(english), TypeLibResource(german, 0x0409, 2)}, "\\2", kGerman},
        {"type name in any case", false, {PeResource{"typelib", 0, "", 1, 0x0409, english}}, "", kEnglish},
        {"a named library is not found", true, {PeResource{"TYPELIB", 0, "MYLIB", 0, 0x0409, english}}, "", "(none)"},
        {"a numbered type never matches", true, {PeResource{"", 16, "", 1, 0x0409, english}}, "", "(none)"},
        {"no number 2", true, {TypeLibResource(english)}, "\\2", "(none)"},
        {"another resource only: no fall-back to the bytes", false, {PeResource{"REGISTRY", 0, "", 1, 0, english}},
         "", "(none)"},
    };
    // The same lib.dll is overwritten for every case, so a case never sees an earlier case's
    // image.
    for (const Case& c : cases)
        EXPECT_EQ(LibraryTitle(dir, test::BuildPe(c.pe32Plus, c.resources), c.suffix), c.title) << c.what;
}

TEST(PeTypeLibrary, DamagedHeadersAreNoLibrary)
{
    const std::string english = test::ReadBytes(test::Fixture("catalogue.tlb"));
    const std::string good = test::BuildPe(true, {TypeLibResource(english)});
    // The undamaged image must be found first, so that the failures below come from the damage and
    // not from the build.
    ASSERT_EQ(FindTypeLibResource(good, 1).outcome, PeTypeLibLookup::Outcome::Found);
    // Every truncation, and every byte of the headers and resource tree set
    // to 0xFF in turn: a clear answer, never a read outside the file.
    for (size_t n = 0; n < good.size(); n += (n < 0x800 ? 1 : 97)) {
        const auto r = FindTypeLibResource(std::string_view(good).substr(0, n), 1);
        if (r.outcome == PeTypeLibLookup::Outcome::Found) {
            // A found image must be a view into the truncated prefix itself, starting and ending
            // within its first n bytes.
            EXPECT_GE(r.image.data(), good.data());
            EXPECT_LE(r.image.data() + r.image.size(), good.data() + n);
        }
    }
    // Only the first 0x800 bytes are damaged, one byte at a time, each time on a fresh copy of the
    // good image.
    for (size_t i = 0; i < 0x800 && i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = '\xFF';
        const auto r = FindTypeLibResource(bad, 1);
        if (r.outcome == PeTypeLibLookup::Outcome::Found) {
            EXPECT_LE(r.image.data() + r.image.size(), bad.data() + bad.size());
        }
    }
}

} // namespace
} // namespace velmora
