// The numbers of distinct words (cased or lower-cased) by their text: open
// addressing over a power-of-two table. Looked up by view, so the word cut
// builds no string per occurrence, and a slot keeps its hash, so a probe
// compares text only where the hashes agree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WordIndex {
 public:
  // Whether `word` was added; if so, `number` is its number. `words` holds
  // the text of every added word at its number.
  bool find(std::string_view word, const std::vector<std::string>& words,
            std::uint32_t& number) const;
  // Adds `word`, not yet added, under `number`.
  void add(std::string_view word, std::uint32_t number);

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t number_plus_one = 0;  // 0: the slot is free
  };

  std::size_t mask() const { return slots_.size() - 1; }
  void place(Slot slot);
  void grow();

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};
