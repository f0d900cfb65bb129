/*
 * Orders and compares names through a compile-time weight for every byte. Equality, hashing and
 * folding all fold only ASCII letters, which are the only bytes that share a weight, so
 * CompareNames returns zero exactly when NamesEqual holds, and equal names hash alike.
 */
#include "catalogue/collation.h"

#include <array>
#include <cstdint>

#include "common/ascii.h"

namespace velmora {

namespace {

// Sort weight of every byte. Letters share a weight with their other case.
constexpr std::array<uint16_t, 256> MakeWeights()
{
    std::array<uint16_t, 256> w{};
    uint16_t next = 0;
    // The space takes weight 0. The loop then gives every other ASCII byte that is neither digit
    // nor letter, controls included, the next weight in code order, so '_' sorts before '0'.
    w[' '] = next++;
    for (int c = 0; c < 128; ++c) {
        bool digit = c >= '0' && c <= '9';
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c != ' ' && !digit && !letter) w[c] = next++;
    }
    for (int c = '0'; c <= '9'; ++c) w[c] = next++;
    // Upper and lower case share one weight, so 'a' and 'A' tie.
    for (int c = 'a'; c <= 'z'; ++c) {
        w[c] = next;
        w[c - 'a' + 'A'] = next;
        ++next;
    }
    for (int c = 128; c < 256; ++c) w[c] = next++;
    return w;
}

constexpr std::array<uint16_t, 256> kWeights = MakeWeights();

inline unsigned char FoldByte(unsigned char c)
{
    return AsciiLower(c);
}

} // namespace

int CompareNames(std::string_view a, std::string_view b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        // Identical bytes are skipped without a table lookup. Otherwise the weight difference
        // decides: "_X" against "a" is negative because '_' weighs less than any letter.
        if (ca == cb) continue;
        const int d = int(kWeights[ca]) - int(kWeights[cb]);
        if (d != 0) return d;
    }
    if (a.size() == b.size()) return 0;
    // When all shared bytes tie, the shorter name comes first: "Item" sorts before "Items".
    return a.size() < b.size() ? -1 : 1;
}

bool NamesEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca != cb && FoldByte(ca) != FoldByte(cb)) return false;
    }
    return true;
}

uint64_t FoldedNameHash(std::string_view name)
{
    uint64_t h = 1469598103934665603ull;
    // FNV-1a over the folded bytes, so "Foo" and "FOO" give the same hash.
    for (unsigned char c : name) h = (h ^ FoldByte(c)) * 1099511628211ull;
    return h;
}

std::string FoldName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
    return folded;
}

} // namespace velmora
