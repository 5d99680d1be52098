/*
 * Compares stable_radix_sort with std::stable_sort on generated items whose keys fill chosen bits,
 * checking both the key and the input position of each result.
 */
#include "sort/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Item {
  std::uint64_t key = 0;
  std::uint32_t added = 0;  // place in the input, to see the order of equal keys
};

// Keys drawn below `limit`, so that some digits vary and others do not.
std::vector<Item> items(std::size_t count, std::uint64_t limit, std::uint64_t shift) {
  std::mt19937_64 random(count + limit);
  std::vector<Item> list;
  // The index i goes into added, so a wrong order among equal keys shows as a mismatched added
  // value.
  for (std::uint32_t i = 0; i < count; ++i) list.push_back({(random() % limit) << shift, i});
  return list;
}

TEST(RadixSort, SortsByKeyAndKeepsTheOrderOfEqualKeys) {
  struct Case {
    std::size_t count;
    std::uint64_t limit;
    std::uint64_t shift;
  };
  // Keys below 3 shifted by 62 vary only in the top digit, and keys below 1000 shifted by 40 leave
  // the two low digits equal, so those passes are skipped; a limit of ~0 lets every digit vary.
  for (const Case& c : {Case{0, 1, 0}, Case{1, 5, 0}, Case{1000, 7, 0}, Case{5000, 70000, 0},
                        Case{5000, 1000, 40}, Case{3000, ~std::uint64_t{0}, 0},
                        Case{2000, 3, 62}}) {
    std::vector<Item> sorted = items(c.count, c.limit, c.shift);
    std::vector<Item> expected = sorted;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Item& a, const Item& b) { return a.key < b.key; });
    std::vector<Item> scratch;
    stable_radix_sort(sorted, scratch, [](const Item& item) { return item.key; });
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      ASSERT_EQ(sorted[i].key, expected[i].key) << c.count << " " << i;
      ASSERT_EQ(sorted[i].added, expected[i].added) << c.count << " " << i;
    }
  }
}

}  // namespace
