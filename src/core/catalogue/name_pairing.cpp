#include "catalogue/name_pairing.h"

#include <algorithm>
#include <numeric>

#include "catalogue/collation.h"

namespace velmora {

namespace {

// The common case of two versions of one type: the same names in the same
// places. Pairing in order then pairs every item with the one at its index.
bool SameNamesInPlace(const TParamlist& a, const TParamlist& b)
{
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!NamesEqual(a.Items()[size_t(i)].Name, b.Items()[size_t(i)].Name)) return false;
    return true;
}

} // namespace

std::vector<int> PairByName(const TParamlist& oldList, const TParamlist& newList)
{
    std::vector<int> partner(size_t(newList.Count()), -1);
    if (SameNamesInPlace(oldList, newList)) {
        std::iota(partner.begin(), partner.end(), 0);
        return partner;
    }

    const auto& olds = oldList.Items();
    // The old indexes ordered by name, equal names in list order, so that
    // the items of one name stand together and in order. Each group hands
    // out its items one after the other through `taken`, kept at the group's
    // first place: a list of one name many times over costs no more than
    // any other.
    std::vector<int> byName(olds.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::stable_sort(byName.begin(), byName.end(),
                     [&](int a, int b) { return CompareNames(olds[size_t(a)].Name, olds[size_t(b)].Name) < 0; });
    std::vector<int> taken(olds.size(), 0);

    for (size_t j = 0; j < partner.size(); ++j) {
        const std::string& name = newList.Items()[j].Name;
        const auto first = std::lower_bound(byName.begin(), byName.end(), name, [&](int a, const std::string& n) {
            return CompareNames(olds[size_t(a)].Name, n) < 0;
        });
        if (first == byName.end() || !NamesEqual(olds[size_t(*first)].Name, name)) continue;
        const size_t group = size_t(first - byName.begin());
        const size_t next = group + size_t(taken[group]);
        if (next < byName.size() && NamesEqual(olds[size_t(byName[next])].Name, name)) {
            partner[j] = byName[next];
            ++taken[group];
        }
    }
    return partner;
}

} // namespace velmora
