/*
 * Tallies each cased word's records on the current line as document-ordered records arrive. A
 * change of page or line triggers end_line(). If that line has more records than the store's
 * limit, end_line() copies its counts into the store, sorted by lower-cased word and then by
 * quoted order. It then resets only the counters the line touched.
 */
#include "words/line_counts.h"

#include <algorithm>

void LineCounts::add(const FoundWord& found) {
  if (records_ > 0 && (found.page != page_ || found.line != line_)) end_line();
  page_ = found.page;
  line_ = found.line;
  ++records_;
  if (found.word >= counts_.size())
    counts_.resize(std::max<std::size_t>(found.word + 1, counts_.size() * 2));
  // Only a word's first record on the line joins on_line_, so end_line() clears just those
  // counters instead of the whole table.
  if (counts_[found.word]++ == 0) on_line_.push_back(found.word);
}

void LineCounts::end_line() {
  if (records_ > store_.long_line_records) {
    LongLine& long_line = store_.long_lines.emplace_back();
    long_line.page = page_;
    long_line.line = line_;
    for (std::uint32_t word : on_line_) long_line.counts.emplace_back(word, counts_[word]);
    const WordTable& words = store_.words;
    std::sort(long_line.counts.begin(), long_line.counts.end(), [&](const auto& a, const auto& b) {
      if (words.lower_index(a.first) != words.lower_index(b.first)) {
        return words.lower_index(a.first) < words.lower_index(b.first);
      }
      return quoted_before(words.word(a.first), words.word(b.first));
    });
  }
  for (std::uint32_t word : on_line_) counts_[word] = 0;
  on_line_.clear();
  records_ = 0;
}
