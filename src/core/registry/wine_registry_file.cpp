/*
 * Indexes a Wine registry text file as a tree of keys, where index 0 is the root. Every key is
 * also entered in a hash map under its parent's index and its lower-cased name. The constructor
 * reads the header lines, creates any missing parents through Insert, and records where each key's
 * value lines begin and end in the kept text. It then sorts each key's children. Find walks a path
 * one name at a time through Child. DefaultValue reads the value lines only when it is asked.
 * UnescapeRegistryText decodes the quoted text both in headers and in values.
 */
#include "registry/wine_registry_file.h"

#include <algorithm>
#include <cstring>

#include "common/ascii.h"
#include "common/integer.h"

namespace velmora {

namespace {

// Real registry paths are a few dozen levels deep at most (the system caps
// them at 512); anything deeper is damage or an attack, and is skipped.
constexpr size_t kMaxKeyDepth = 512;

// Calls `f` with each name of a backslash-separated path, empty ones left out.
template <typename F>
void ForEachName(std::string_view path, F f)
{
    // The loop runs while start <= size so that the name after the last backslash is reached.
    // "A\\B" gives "A" and "B", skipping the empty name between the two backslashes, and an empty
    // path gives nothing.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) f(path.substr(start, end - start));
        start = end + 1;
    }
}

std::string ChildKey(int parent, std::string_view name)
{
    // The map key is the parent index as raw bytes followed by the lower-cased name, so parent 3
    // with "Classes" becomes those int bytes plus "classes".
    std::string key(sizeof parent, '\0');
    std::memcpy(key.data(), &parent, sizeof parent);
    key.reserve(key.size() + name.size());
    for (char c : name) key += AsciiLower(c);
    return key;
}

void AppendUtf8(std::string& out, uint32_t c)
{
    // A code point is encoded in one, two, three or four bytes according to its range; 0x263A, for
    // example, gives E2 98 BA.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string UnescapeRegistryText(std::string_view text, size_t* consumed)
{
    std::string out;
    uint32_t pendingHigh = 0;  // a UTF-16 high surrogate waiting for its pair
    auto emit = [&](uint32_t unit) {
        // A high surrogate is held until the next unit arrives. A low surrogate after it forms the
        // pair, so "\xd83d\xde00" gives U+1F600. Any other unit that follows drops the held
        // surrogate.
        if (unit >= 0xD800 && unit < 0xDC00) {
            pendingHigh = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000 && pendingHigh) {
            AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            AppendUtf8(out, unit);
        }
        pendingHigh = 0;
    };
    size_t i = 0;
    while (i < text.size() && text[i] != '"') {
        const char c = text[i++];
        // A backslash at the very end of the text is kept as it is.
        if (c != '\\' || i >= text.size()) {
            out += c;  // file bytes are UTF-8 already
            pendingHigh = 0;
            continue;
        }
        const char e = text[i++];
        switch (e) {
        case 'n': emit('\n'); break;
        case 'r': emit('\r'); break;
        case 't': emit('\t'); break;
        case 'a': emit('\a'); break;
        case 'b': emit('\b'); break;
        case 'f': emit('\f'); break;
        case 'v': emit('\v'); break;
        case 'e': emit(0x1B); break;
        case 'x': {
            uint32_t value = 0;
            int digits = 0;
            // At most four hex digits are read, so "\x263a" gives U+263A; a "\x" with no digits
            // gives a plain 'x'.
            while (digits < 4 && i < text.size() && HexDigitValue(text[i]) >= 0) {
                value = value << 4 | uint32_t(HexDigitValue(text[i++]));
                ++digits;
            }
            emit(digits ? value : 'x');
            break;
        }
        default:
            // At most three octal digits are read, so "\101" gives 'A'.
            if (e >= '0' && e <= '7') {
                uint32_t value = uint32_t(e - '0');
                for (int digits = 1; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits)
                    value = value << 3 | uint32_t(text[i++] - '0');
                emit(value);
            } else {
                emit(static_cast<unsigned char>(e));  // "\\", "\"", "\[" ...
            }
            break;
        }
    }
    // `consumed` points at the closing quote, not past it, or at the end when no quote was found.
    if (consumed) *consumed = i;
    return out;
}

WineRegistryFile::WineRegistryFile(std::string text) : text_(std::move(text))
{
    // This reserves for roughly one key per 128 bytes of text; it is only a capacity hint.
    keys_.reserve(text_.size() / 128);
    byParentAndName_.reserve(text_.size() / 128);
    // Index 0 is the root, where Insert and Find start. A default-constructed file has no root,
    // which Find and KeyExists check for.
    keys_.push_back(Key{});  // the root
    int current = -1;
    size_t pos = 0;
    while (pos < text_.size()) {
        size_t end = text_.find('\n', pos);
        if (end == std::string::npos) end = text_.size();
        std::string_view line(text_.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            // The previous key's value lines end where this header line starts.
            if (current >= 0) keys_[size_t(current)].bodyEnd = pos;
            current = -1;
            const size_t close = line.rfind(']');
            // rfind takes the last ']', so the number that follows it on the header line is
            // ignored. close > 1 requires at least one character of name.
            if (close != std::string_view::npos && close > 1) {
                // Separators are written "\\"; undo the escapes of the whole
                // path so that "\\" becomes the one backslash between names.
                current = Insert(UnescapeRegistryText(line.substr(1, close - 1)));
                // The body starts at the newline that ends the header, so its first line is empty.
                if (current >= 0) keys_[size_t(current)].bodyBegin = end;
            }
        }
        pos = end + 1;
    }
    // The last section runs to the end of the text.
    if (current >= 0) keys_[size_t(current)].bodyEnd = text_.size();
    for (Key& key : keys_)
        std::sort(key.children.begin(), key.children.end(), [this](int a, int b) {
            const std::string& x = keys_[size_t(a)].name;
            const std::string& y = keys_[size_t(b)].name;
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                                [](char p, char q) { return AsciiLower(p) < AsciiLower(q); });
        });
}

int WineRegistryFile::Child(int parent, std::string_view name) const
{
    auto it = byParentAndName_.find(ChildKey(parent, name));
    return it == byParentAndName_.end() ? -1 : it->second;
}

int WineRegistryFile::Insert(std::string_view path)
{
    // Names are counted before anything is created, so a path that is too deep adds no keys at
    // all.
    size_t depth = 0;
    ForEachName(path, [&](std::string_view) { ++depth; });
    if (depth > kMaxKeyDepth) return -1;
    int key = 0;
    ForEachName(path, [&](std::string_view name) {
        const int parent = key;
        // The entry is tried with the index the new key would receive. If the name already exists
        // under this parent, the existing index is reused and nothing is added.
        auto [it, added] = byParentAndName_.emplace(ChildKey(parent, name), int(keys_.size()));
        key = it->second;
        if (!added) return;
        keys_.push_back(Key{std::string(name), 0, 0, {}});
        // The parent is indexed only after push_back, because push_back may move the elements of
        // keys_.
        keys_[size_t(parent)].children.push_back(key);
    });
    return key;
}

int WineRegistryFile::Find(std::string_view path) const
{
    if (keys_.empty()) return -1;
    int key = 0;
    // Once a name is missing, key stays -1 for the rest of the path. An empty path gives 0, the
    // root.
    ForEachName(path, [&](std::string_view name) {
        if (key >= 0) key = Child(key, name);
    });
    return key;
}

bool WineRegistryFile::KeyExists(std::string_view path) const
{
    return !keys_.empty() && Find(path) >= 0;
}

std::optional<std::string> WineRegistryFile::DefaultValue(std::string_view path) const
{
    const int index = Find(path);
    if (index < 0) return std::nullopt;
    const Key& key = keys_[size_t(index)];
    std::string_view body(text_.data() + key.bodyBegin, key.bodyEnd - key.bodyBegin);
    size_t pos = 0;
    while (pos < body.size()) {
        size_t end = body.find('\n', pos);
        if (end == std::string_view::npos) end = body.size();
        std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        // Only the first "@=" line counts: if it is not text, such as dword:1, the result is
        // nullopt.
        if (!line.starts_with("@=")) continue;
        line.remove_prefix(2);
        // Text values: "..." (REG_SZ) or str(N):"..." (REG_EXPAND_SZ and kin).
        if (line.starts_with("str(")) {
            const size_t colon = line.find("):");
            if (colon == std::string_view::npos) return std::nullopt;
            // 'str(2):"a"' is reduced to '"a"' here, so both text forms reach the same unescape.
            line.remove_prefix(colon + 2);
        }
        if (!line.starts_with("\"")) return std::nullopt;
        return UnescapeRegistryText(line.substr(1));
    }
    return std::nullopt;
}

std::vector<std::string> WineRegistryFile::SubkeyNames(std::string_view path) const
{
    std::vector<std::string> names;
    const int index = Find(path);
    if (index < 0) return names;
    for (int child : keys_[size_t(index)].children) names.push_back(keys_[size_t(child)].name);
    return names;
}

} // namespace velmora
