// The typed records the word phases pass to each other after the address
// prompt, in place of the quoted word lists the plain steps would write and
// read back: they are held in memory within a budget and spilled as binary
// runs beyond it (sort/record_spill.h). Pages are numbered by their place in
// the page listing, which is their byte order; words by their place in the
// run's table of distinct words.
#pragma once

#include <cstdint>

// A word occurrence as the tokenizer finds it. The occurrences come in
// document order: page, line, then position.
struct FoundWord {
  std::uint32_t page = 0;
  std::uint32_t line = 0;  // 1-based line number in the page
  std::uint32_t pos = 0;   // 1-based byte column of the word's first byte
  std::uint32_t word = 0;  // the cased word
};

// An occurrence with its page group, its word's rank in word-id order and its
// occurrence number, for the lists ordered by word id.
struct NumberedWord {
  std::uint32_t group = 0;
  std::uint32_t rank = 0;  // of the lower-cased word, in word-id order
  std::uint32_t page = 0;
  std::uint32_t line = 0;
  std::uint32_t pos = 0;
  std::uint32_t word = 0;
  std::uint32_t number = 0;  // occurrence number of the word, from 1
};

// The sort key of the lists by word id: group, then the word's rank; the
// occurrences of one key keep document order.
struct GroupAndWordId {
  std::uint64_t operator()(const NumberedWord& w) const {
    return std::uint64_t{w.group} << 32 | w.rank;
  }
};
