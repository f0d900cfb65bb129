/*
 * Reads and writes the catalogue text format. A text is refused if it holds a NUL, then split into
 * lines and parsed through a bounds-checked LineReader into types (three lines each) and their
 * members (six lines each). Writing walks the same layout and turns any line break inside a stored
 * string into " / ", so every record keeps its line count. LoadFromFile and SaveToFile connect
 * both directions to a file on disk.
 */
#include "catalogue/catalogue_file.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/errors.h"
#include "common/file_io.h"
#include "common/integer.h"

namespace velmora {

std::vector<std::string_view> SplitCatalogueLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // Most catalogue files are CR LF throughout; one LF per line is a cheap
    // and good estimate of the count.
    size_t estimate = 0;
    // Counting LF alone also covers CR LF files, since each of their line ends holds one LF.
    for (char c : text) estimate += (c == '\n');
    lines.reserve(estimate + 1);

    const char* p = text.data();
    const char* const end = p + text.size();
    const char* start = p;
    while (p < end) {
        const char c = *p;
        // CR LF is consumed as one line end, and a lone CR or LF also ends a line: "a\r\nb\rc\n"
        // gives "a", "b", "c" and no trailing empty line.
        if (c == '\r' || c == '\n') {
            lines.emplace_back(start, static_cast<size_t>(p - start));
            ++p;
            if (c == '\r' && p < end && *p == '\n') ++p;
            start = p;
        } else {
            ++p;
        }
    }
    // A last line without a line end still counts; an empty remainder adds nothing.
    if (start < end) lines.emplace_back(start, static_cast<size_t>(end - start));
    return lines;
}

namespace {

class LineReader {
public:
    // Holds a reference only, so the vector must outlive the reader; ParseCatalogueText keeps both
    // in one scope.
    explicit LineReader(const std::vector<std::string_view>& lines) : lines_(lines) {}

    std::string_view operator[](size_t index) const
    {
        // A missing line throws the list index error, so a truncated text fails instead of reading
        // past the end.
        if (index >= lines_.size()) ThrowListIndexError(static_cast<long long>(index));
        return lines_[index];
    }
    size_t Count() const { return lines_.size(); }

private:
    const std::vector<std::string_view>& lines_;
};

// Reads one member from the six lines starting at p. The entry is added before its fields are
// parsed, so a failing number leaves the half-filled member in the list.
void ReadMember(TParamlist& members, const LineReader& line, size_t p)
{
    auto entry = std::make_unique<TLibentry>();
    TLibentry& e = *entry;
    members.AddObject(std::string(line[p]), std::move(entry));

    // Bit values 1, 2 and 4 are independent: 5 sets IsMethod and ReadOnly.
    const int32_t flags = StrToInt(line[p + 1]);
    e.IsMethod = (flags & 1) != 0;
    e.ReturnsObject = (flags & 2) != 0;
    e.ReadOnly = (flags & 4) != 0;

    const std::string_view params = line[p + 2];
    if (!params.empty()) {
        // The split is at the first ';': "a|b;int|long" gives names "a|b" and types "int|long".
        // Without a ';' the whole line is taken as types and the names stay empty.
        const size_t semicolon = params.find(';');
        if (semicolon == std::string_view::npos) {
            e.ParamTypes = params;
        } else {
            e.ParamNames = params.substr(0, semicolon);
            e.ParamTypes = params.substr(semicolon + 1);
        }
    }
    e.Description = line[p + 3];
    e.ResultType = line[p + 4];
    e.OptionalCount = StrToInt(line[p + 5]);
}

} // namespace

namespace {

// A catalogue file never holds a NUL: names and texts read from a type
// library end at their first one. A NUL means damage, and reading on as if
// the text ended there would drop every record after it without a word (and
// a save would make the loss permanent).
std::optional<size_t> FindNul(std::string_view text)
{
    const void* nul = std::memchr(text.data(), 0, text.size());
    if (!nul) return std::nullopt;
    return static_cast<size_t>(static_cast<const char*>(nul) - text.data());
}

std::string NulMessage(size_t offset)
{
    return "it holds a NUL byte at offset " + std::to_string(offset) + ", which no catalogue file does";
}

} // namespace

void ParseCatalogueText(TParamlist& list, std::string_view text, std::string& libraryTitle)
{
    if (const auto nul = FindNul(text)) throw VelmoraError("Not a catalogue text: " + NulMessage(*nul));
    const std::vector<std::string_view> lines = SplitCatalogueLines(text);
    const LineReader line(lines);

    libraryTitle = std::string(line[0]);

    size_t p = 1;
    while (line.Count() >= p + 2) {
        auto entry = std::make_unique<TLibentry>();
        TLibentry& type = *entry;
        // The type is added before its count is parsed, so it stays in the list if the count is
        // not a number.
        list.AddObject(std::string(line[p]), std::move(entry));
        type.Description = line[p + 1];
        const int32_t n = StrToInt(line[p + 2]);
        p += 3;
        // A zero or negative count gives no member list, and Members stays null.
        if (n <= 0) continue;

        // A count that promises more records than the text can hold ends in
        // the list error at the first missing line; reserving for it would
        // only let a damaged count claim memory.
        auto members = std::make_unique<TParamlist>();
        // With p at 4 and 17 lines, 13 remain, which gives 13/6+1 = 3 slots reserved even if the
        // count claims 1000.
        const size_t available = (line.Count() - p) / 6 + 1;
        members->Reserve(static_cast<size_t>(n) < available ? static_cast<size_t>(n) : available);
        TParamlist& memberList = *members;
        // The list object does not move when its unique_ptr does, so memberList stays valid after
        // ownership passes to the type.
        type.AdoptMembers(std::move(members));
        for (int32_t k = 0; k < n; ++k) {
            ReadMember(memberList, line, p);
            p += 6;
        }
    }
}

namespace {

// Whether the text holds a CR or LF; eight bytes at a time, since saving
// checks every string of the catalogue.
bool HasLineBreak(std::string_view text)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    // XOR with the pattern zeroes each matching byte; (x - ones) & ~x & highs is nonzero exactly
    // when some byte of x is zero.
    auto hasByte = [](uint64_t word, uint64_t pattern) {
        const uint64_t x = word ^ pattern;
        return ((x - ones) & ~x & highs) != 0;
    };
    const char* p = text.data();
    size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t word;
        // memcpy reads eight bytes without any alignment requirement.
        std::memcpy(&word, p, 8);
        if (hasByte(word, ones * '\r') || hasByte(word, ones * '\n')) return true;
    }
    // Checks the up to seven bytes left over after the eight-byte loop.
    for (; n > 0; ++p, --n)
        if (*p == '\r' || *p == '\n') return true;
    return false;
}

} // namespace

void AppendWithoutLineBreaks(std::string& out, std::string_view text)
{
    if (!HasLineBreak(text)) {
        out += text;
    } else {
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                out += " / ";
                // CR LF gives a single " / ": "a\r\nb" becomes "a / b", while "a\n\nb" becomes "a
                // /  / b".
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                out += c;
            }
        }
    }
}

namespace {

void AppendLineEnd(std::string& out)
{
    // Every line ends with CR LF, whatever the platform.
    out.append("\r\n", 2);
}

void AppendLine(std::string& out, std::string_view text)
{
    AppendWithoutLineBreaks(out, text);
    AppendLineEnd(out);
}

void AppendNumberLine(std::string& out, long long value)
{
    // Any value outside 0..9, negatives included, goes through to_chars: -1 is written as "-1".
    if (value >= 0 && value <= 9) {
        // Flags and most counts: one digit.
        out += static_cast<char>('0' + value);
    } else {
        // 24 bytes hold any long long with its sign.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }
    AppendLineEnd(out);
}

size_t EstimateSize(const TParamlist& list)
{
    size_t size = 0;
    for (const auto& item : list.Items()) {
        // The fixed additions allow for line ends and the count line; the result only sizes the
        // reservation.
        size += item.Name.size() + 16;
        if (!item.Entry) continue;
        size += item.Entry->Description.size();
        if (const TParamlist* members = item.Entry->Members) {
            for (const auto& m : members->Items()) {
                size += m.Name.size() + 24;
                if (const TLibentry* e = m.Entry.get())
                    size += e->ParamNames.size() + e->ParamTypes.size() + e->Description.size() +
                            e->ResultType.size();
            }
        }
    }
    return size;
}

} // namespace

std::string FormatCatalogueText(const TParamlist& list, std::string_view libraryTitle)
{
    std::string out;
    // The extra 2 covers the title's CR LF.
    out.reserve(libraryTitle.size() + 2 + EstimateSize(list));
    AppendLine(out, libraryTitle);
    // An item without an entry is written as a default entry: empty text lines and zero numbers,
    // so its record keeps its length.
    const TLibentry cleared;
    for (const auto& item : list.Items()) {
        const TLibentry& type = item.Entry ? *item.Entry : cleared;
        AppendLine(out, item.Name);
        AppendLine(out, type.Description);
        const TParamlist* members = type.Members;
        // A type without a member list writes 0, which the reader reads back as no member list.
        AppendNumberLine(out, members ? members->Count() : 0);
        if (!members) continue;
        for (const auto& m : members->Items()) {
            const TLibentry& e = m.Entry ? *m.Entry : cleared;
            AppendLine(out, m.Name);
            AppendNumberLine(out, (e.IsMethod ? 1 : 0) + (e.ReturnsObject ? 2 : 0) + (e.ReadOnly ? 4 : 0));
            // Empty names give an empty third line; otherwise "names;types" is written, which the
            // reader splits at its first ';'.
            if (e.ParamNames.empty()) {
                AppendLineEnd(out);
            } else {
                AppendWithoutLineBreaks(out, e.ParamNames);
                out += ';';
                AppendLine(out, e.ParamTypes);
            }
            AppendLine(out, e.Description);
            AppendLine(out, e.ResultType);
            AppendNumberLine(out, e.OptionalCount);
        }
    }
    return out;
}

void TParamlist::LoadFromFile(const std::string& fileName, std::string& libraryTitle)
{
    const std::string bytes = ReadWholeFile(fileName);
    // The NUL is checked here as well so that the message names the file.
    if (const auto nul = FindNul(bytes))
        throw VelmoraError("\"" + fileName + "\" is not a catalogue file: " + NulMessage(*nul));
    ParseCatalogueText(*this, bytes, libraryTitle);
}

void TParamlist::SaveToFile(const std::string& fileName, const std::string& libraryTitle) const
{
    WriteFileReplacing(fileName, FormatCatalogueText(*this, libraryTitle));
}

} // namespace velmora
