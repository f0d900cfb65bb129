/*
 * Makes names usable as files and anchors from catalogue names. Each name is cut to kMaxStem bytes
 * and every unsafe byte becomes "_". Names are then made unique under FoldName by numbered
 * suffixes. Page names also avoid device names, and anchors avoid the page's own element ids.
 */
#include "export/reference_names.h"

#include <span>
#include <string_view>
#include <unordered_map>

#include "catalogue/collation.h"

namespace velmora {

namespace {

// Long enough to tell names apart, short enough for any file system.
constexpr size_t kMaxStem = 80;

// The identifiers of a page's own elements (the search box and its list).
constexpr std::string_view kPageIds[] = {"search", "results"};

bool IsDeviceName(std::string_view stem)
{
    const std::string folded = FoldName(stem);
    if (folded == "con" || folded == "prn" || folded == "aux" || folded == "nul") return true;
    // Only COM1 to COM9 and LPT1 to LPT9 match; "com0" or "com10" pass.
    return folded.size() == 4 && (folded.starts_with("com") || folded.starts_with("lpt")) && folded[3] >= '1' &&
           folded[3] <= '9';
}

std::vector<std::string> SafeUniqueNames(const TParamlist& list, bool avoidDevices,
                                         std::span<const std::string_view> taken)
{
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(list.Count()));
    // Reserved ids start as claimed, so a member whose folded name equals one moves on to a
    // suffixed candidate.
    std::unordered_map<std::string, int> used;  // folded name -> claims
    for (const std::string_view name : taken) used[FoldName(name)] = 1;
    for (const auto& item : list.Items()) {
        std::string stem;
        // The cut is taken per byte before replacement, so each byte of a multi-byte UTF-8
        // character becomes its own "_".
        for (const char c : std::string_view(item.Name).substr(0, kMaxStem)) {
            const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              c == '-' || c == '_';
            stem += safe ? c : '_';
        }
        // An empty stem becomes "_", and a device name gains one: "Con" gives "Con_".
        if (stem.empty() || (avoidDevices && IsDeviceName(stem))) stem.push_back('_');
        for (int n = 1;; ++n) {
            std::string candidate = n == 1 ? stem : stem + "-" + std::to_string(n);
            // The count rises on every probe, so a taken suffixed name also blocks a later literal
            // one: "X", "X", "X-2" give "X", "X-2", "X-2-2".
            if (used[FoldName(candidate)]++ == 0) {
                names.push_back(std::move(candidate));
                break;
            }
        }
    }
    return names;
}

} // namespace

std::vector<std::string> ReferencePageNames(const TParamlist& catalogue)
{
    // The device check runs on the stem before ".html" is added, so it sees "CON", not "CON.html".
    std::vector<std::string> names = SafeUniqueNames(catalogue, true, {});
    for (std::string& name : names) name += ".html";
    return names;
}

std::vector<std::string> MemberAnchors(const TParamlist& members)
{
    return SafeUniqueNames(members, false, kPageIds);
}

} // namespace velmora
