// A stable sort of records by a 64-bit key, 16 bits at a time from the
// lowest: each pass spreads the records by one digit, keeping the order of
// records with equal digits. Digits that all records share are skipped, so
// small keys take few passes. Time grows with the records, not with their
// order; `scratch` holds a second copy of them while it runs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Record, typename Key>
void stable_radix_sort(std::vector<Record>& records, std::vector<Record>& scratch, Key key) {
  constexpr int digit_bits = 16;
  constexpr std::size_t digits = std::size_t{1} << digit_bits;
  if (records.size() < 2) return;
  std::vector<std::size_t> place(digits);
  for (int shift = 0; shift < 64; shift += digit_bits) {
    auto digit = [&](const Record& r) { return (key(r) >> shift) & (digits - 1); };
    std::fill(place.begin(), place.end(), 0);
    for (const Record& r : records) ++place[digit(r)];
    if (place[digit(records.front())] == records.size()) continue;
    std::size_t start = 0;
    for (std::size_t& slot : place) {
      const std::size_t count = slot;
      slot = start;
      start += count;
    }
    scratch.resize(records.size());
    for (const Record& r : records) scratch[place[digit(r)]++] = r;
    records.swap(scratch);
  }
}
