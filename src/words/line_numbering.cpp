#include "words/line_numbering.h"

#include <algorithm>
#include <numeric>

void LineNumbering::number(const WordTable& words, const std::vector<FoundWord>& line,
                           std::vector<std::uint32_t>& numbers) {
  numbers.assign(line.size(), 0);
  order_.resize(line.size());
  std::iota(order_.begin(), order_.end(), 0U);
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    const FoundWord& x = line[a];
    const FoundWord& y = line[b];
    if (words.lower_index(x.word) != words.lower_index(y.word)) {
      return words.lower_index(x.word) < words.lower_index(y.word);
    }
    if (x.word != y.word) return quoted_before(words.word(x.word), words.word(y.word));
    return x.pos < y.pos;
  });
  for (std::uint32_t i : order_) {
    std::uint32_t lower = words.lower_index(line[i].word);
    if (lower >= numbered_.size()) numbered_.resize(lower + 1, 0);
    numbers[i] = ++numbered_[lower];
  }
}

// The records of a lower-cased word on the line take the numbers after its
// records on earlier lines, variant after variant in the order of the
// counts, each variant's records in position order.
void LineNumbering::start_long_line(const WordTable& words, const LongLine& line) {
  if (next_.size() < words.cased_words()) next_.resize(words.cased_words());
  for (const auto& [word, records] : line.counts) {
    std::uint32_t lower = words.lower_index(word);
    if (lower >= numbered_.size()) numbered_.resize(lower + 1, 0);
    next_[word] = numbered_[lower];
    numbered_[lower] += records;
  }
}
