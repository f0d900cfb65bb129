#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The settings file in the Windows profile ("INI") format: "[Section]" lines
// and "Key=Value" lines. Section and key names match without regard to case;
// writing a key replaces its line where it stands, a new key goes to the end
// of its section and a new section to the end of the file, so hand-made order,
// comments and unknown keys survive. Booleans are written "1"/"0" and read as
// integers (anything but 0 is true); integers are read as decimal or as
// hexadecimal after "$", "0x" or "0X"; a missing key or a value that is not
// an integer gives the default.
//
// The file is read once when the object is made; writes change the copy in
// memory until Save puts it on disk.
class SettingsFile {
public:
    explicit SettingsFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }
    // Whether the file existed when it was read.
    bool Existed() const { return existed_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the file (temporary file, then rename). Throws VelmoraError
    // "Unable to write to <file>" when it cannot.
    void Save() const;

    // The file's text as Save would write it.
    std::string Text() const;

private:
    // Index of the section's header line, or -1.
    int FindSection(std::string_view section) const;
    // Index of the key's line inside the section that starts at `header`, or -1.
    int FindKey(int header, std::string_view key) const;
    // Index after the last line that belongs to the section starting at `header`.
    int SectionEnd(int header) const;

    std::string fileName_;
    bool existed_ = false;
    std::vector<std::string> lines_;
};

} // namespace velmora
