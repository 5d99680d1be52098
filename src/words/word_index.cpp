/*
 * A linear-probing hash table whose slots hold a hash and the word's number plus one. find walks
 * from hash & mask to the first free slot. add grows the table first, so that no more than half
 * the slots are ever taken.
 */
#include "words/word_index.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

std::uint32_t hash_of(std::string_view word) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(word));
}

}  // namespace

bool WordIndex::find(std::string_view word, const std::vector<std::string>& words,
                     std::uint32_t& number) const {
  // An empty table has no mask (size - 1 would wrap), so it finds nothing.
  if (slots_.empty()) return false;
  const std::uint32_t hash = hash_of(word);
  // The probe always stops, because at least half the slots are free.
  for (std::size_t at = hash & mask(); slots_[at].number_plus_one != 0; at = (at + 1) & mask()) {
    const Slot& slot = slots_[at];
    if (slot.hash == hash && words[slot.number_plus_one - 1] == word) {
      number = slot.number_plus_one - 1;
      return true;
    }
  }
  return false;
}

void WordIndex::add(std::string_view word, std::uint32_t number) {
  // At most half the slots taken keeps the probe runs short.
  if (2 * (count_ + 1) > slots_.size()) grow();
  place({hash_of(word), number + 1});
  ++count_;
}

void WordIndex::place(Slot slot) {
  std::size_t at = slot.hash & mask();
  while (slots_[at].number_plus_one != 0) at = (at + 1) & mask();
  slots_[at] = slot;
}

void WordIndex::grow() {
  // Moved slots keep their stored hash, so growing re-places them without hashing any text.
  const std::size_t size = std::max<std::size_t>(1024, 2 * slots_.size());
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
  for (const Slot& slot : old) {
    if (slot.number_plus_one != 0) place(slot);
  }
}
