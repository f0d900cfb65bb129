/*
 * Tests SettingsFile, an INI reader and writer that matches section and key names in any letter
 * case, trims the spaces around keys and values, and returns the caller's default for a missing
 * key or a value that does not parse. Writes change an existing key in place, using the caller's
 * spelling of the key but the file's spelling of the section. New keys are appended to their
 * section and new sections to the file, while other lines keep their place. Save writes the file,
 * creating it when it is missing, and throws VelmoraError naming the path when it cannot write.
 */
#include <gtest/gtest.h>

#include "common/errors.h"
#include "shell/settings_file.h"
#include "support/test_util.h"

namespace velmora {
namespace {

// Joins the lines with the platform's line ending, because Save writes native endings even when
// the file it read used LF only.
std::string Lf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (auto line : lines) {
        text += line;
#ifdef _WIN32
        text += "\r\n";
#else
        text += "\n";
#endif
    }
    return text;
}

// One file mixes section case ([options], [FILES]), CRLF endings, a comment line and padded keys.
// Integers accept a $ or 0x prefix, as '$1' and '0x4' show, while '12x' and an empty value fall
// back to the default.
TEST(SettingsFile, ReadsSectionsAndKeysInAnyCase)
{
    test::TempDir dir;
    const std::string file = dir.File("v.ini");
    test::WriteBytes(file, "; comment\r\n[options]\r\nhidefunctions=1\r\n  ShowParams = 0 \r\n[FILES]\r\nFileToLoad= C:\\a b.txt\r\n"
                           "[General]\r\nLanguage=$1\r\nTypeLib=0x4\r\nBad=12x\r\nEmpty=\r\n");
    const SettingsFile ini(file);
    EXPECT_TRUE(ini.Existed());
    EXPECT_TRUE(ini.ReadBool("Options", "HideFunctions", false));
    EXPECT_FALSE(ini.ReadBool("Options", "ShowParams", true));
    EXPECT_TRUE(ini.ReadBool("Options", "ShowResult", true)) << "missing key gives the default";
    EXPECT_EQ(ini.ReadString("Files", "FileToLoad", ""), "C:\\a b.txt");
    EXPECT_EQ(ini.ReadInteger("General", "Language", 2), 1);
    EXPECT_EQ(ini.ReadInteger("General", "TypeLib", 1), 4);
    EXPECT_EQ(ini.ReadInteger("General", "Bad", 7), 7) << "not an integer gives the default";
    EXPECT_EQ(ini.ReadInteger("General", "Empty", 7), 7);
    EXPECT_EQ(ini.ReadString("Missing", "Key", "dflt"), "dflt");
}

// A new key lands after the section's last key but before the blank line that ends the section; a
// newline inside a written value becomes a space, so the value stays on one line.
TEST(SettingsFile, WritesInPlaceAndKeepsOrderAndForeignLines)
{
    test::TempDir dir;
    const std::string file = dir.File("v.ini");
    test::WriteBytes(file, "[Options]\nHIDEFUNCTIONS=0\nMine=keep\n\n[Other]\nx=1\n");
    SettingsFile ini(file);
    ini.WriteBool("options", "HideFunctions", true);
    ini.WriteBool("Options", "HideConstants", false);
    ini.WriteInteger("General", "Language", -3);
    ini.WriteString("Files", "FileToLoad", "two\nlines");
    ini.Save();
    EXPECT_EQ(test::ReadBytes(file), Lf({"[Options]", "HideFunctions=1", "Mine=keep", "HideConstants=0", "", "[Other]",
                                         "x=1", "[General]", "Language=-3", "[Files]", "FileToLoad=two lines"}));
}

// Existed reports whether the file was there when the object was made; a new SettingsFile on the
// same path reads what Save wrote, even when asked in lower case.
TEST(SettingsFile, MissingFileIsCreatedByTheFirstSave)
{
    test::TempDir dir;
    const std::string file = dir.File("new.ini");
    SettingsFile ini(file);
    EXPECT_FALSE(ini.Existed());
    EXPECT_EQ(ini.ReadInteger("General", "Language", 2), 2);
    ini.WriteInteger("General", "Language", 0);
    ini.Save();
    EXPECT_EQ(SettingsFile(file).ReadInteger("general", "language", 2), 0);
}

// Save throws rather than creating the missing folders, and the message carries the full path that
// was given to the constructor.
TEST(SettingsFile, AFailedWriteSaysWhere)
{
    test::TempDir dir;
    const std::string file = dir.File("no/such/folder/v.ini");
    SettingsFile ini(file);
    ini.WriteBool("Options", "HideFunctions", true);
    try {
        ini.Save();
        // Reached only if Save returned without throwing.
        FAIL();
    } catch (const VelmoraError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
    }
}

TEST(SettingsFile, KeepsEveryByteItDoesNotUnderstand)
{
    test::TempDir dir;
    const std::string file = dir.File("v.ini");
    // The length 7 keeps the NUL and the 'b' after it in the std::string; built from a plain C
    // string, the text would stop at the NUL.
    const std::string odd = std::string("Odd=a\0b", 7);
    test::WriteBytes(file, Lf({"[Options]", odd, "HideFunctions=0", "[Later]", "Kept=1"}));
    SettingsFile ini(file);
    EXPECT_EQ(ini.ReadString("Later", "Kept", ""), "1") << "a NUL ends nothing";
    ini.WriteBool("Options", "HideFunctions", true);
    ini.Save();
    EXPECT_EQ(test::ReadBytes(file), Lf({"[Options]", odd, "HideFunctions=1", "[Later]", "Kept=1"}));
}

} // namespace
} // namespace velmora
