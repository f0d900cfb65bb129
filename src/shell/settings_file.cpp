#include "shell/settings_file.h"

#include "catalogue/collation.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/integer.h"

namespace velmora {

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The name of a "[Section]" line, or false when the line is none.
bool SectionName(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return false;
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

// Splits a "Key=Value" line; false for lines without "=" (comments, blanks).
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return false;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

// Lines end at CR LF, a lone CR or a lone LF. Every other byte, a NUL
// included, belongs to its line: a key this program does not understand is
// written back exactly as it was read.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

} // namespace

SettingsFile::SettingsFile(std::string fileName) : fileName_(std::move(fileName))
{
    std::string bytes;
    try {
        bytes = ReadWholeFile(fileName_);
        existed_ = true;
    } catch (const VelmoraError&) {
        return;  // a missing or unreadable file gives every key its default
    }
    lines_ = SplitLines(bytes);
}

int SettingsFile::FindSection(std::string_view section) const
{
    std::string_view name;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (SectionName(lines_[i], name) && NamesEqual(name, section)) return static_cast<int>(i);
    return -1;
}

int SettingsFile::SectionEnd(int header) const
{
    std::string_view name;
    size_t i = static_cast<size_t>(header) + 1;
    while (i < lines_.size() && !SectionName(lines_[i], name)) ++i;
    return static_cast<int>(i);
}

int SettingsFile::FindKey(int header, std::string_view key) const
{
    const int end = SectionEnd(header);
    std::string_view k, v;
    for (int i = header + 1; i < end; ++i)
        if (KeyValue(lines_[static_cast<size_t>(i)], k, v) && NamesEqual(k, key)) return i;
    return -1;
}

std::string SettingsFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    const int header = FindSection(section);
    if (header < 0) return std::string(defaultValue);
    const int line = FindKey(header, key);
    if (line < 0) return std::string(defaultValue);
    std::string_view k, v;
    KeyValue(lines_[static_cast<size_t>(line)], k, v);
    return std::string(v);
}

int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    const int header = FindSection(section);
    if (header < 0) return defaultValue;
    const int line = FindKey(header, key);
    if (line < 0) return defaultValue;
    std::string_view k, v;
    KeyValue(lines_[static_cast<size_t>(line)], k, v);
    return ParseInt32(v).value_or(defaultValue);
}

bool SettingsFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void SettingsFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line += key;
    line += '=';
    // A line break would end the entry early and turn the rest into a line of
    // its own: keep the value on one line.
    for (char c : value) line += (c == '\r' || c == '\n') ? ' ' : c;

    int header = FindSection(section);
    if (header < 0) {
        std::string header;
        header.reserve(section.size() + 2);
        header += '[';
        header += section;
        header += ']';
        lines_.push_back(std::move(header));
        lines_.push_back(std::move(line));
        return;
    }
    const int existing = FindKey(header, key);
    if (existing >= 0) {
        lines_[static_cast<size_t>(existing)] = std::move(line);
        return;
    }
    // After the section's last entry, so blank lines that separate it from
    // the next section stay where they are.
    int insertAt = SectionEnd(header);
    while (insertAt > header + 1 && Trim(lines_[static_cast<size_t>(insertAt - 1)]).empty()) --insertAt;
    lines_.insert(lines_.begin() + insertAt, std::move(line));
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void SettingsFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string SettingsFile::Text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

void SettingsFile::Save() const
{
    try {
        WriteFileReplacing(fileName_, Text());
    } catch (const VelmoraError&) {
        throw VelmoraError("Unable to write to " + fileName_);
    }
}

} // namespace velmora
