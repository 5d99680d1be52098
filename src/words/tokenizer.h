// Cuts the lines of a prepared page into words. Separators are the blanks
// outside tags and the tags themselves; a word keeps its punctuation and its
// case. Script and style blocks, link lines to numbers above 2000, some
// "look_at:" lines and lines wholly inside a tag yield nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Word {
  // Position (1-based) of the byte at which the scan emitted the word.
  std::size_t scan_position = 0;
  // Position (1-based) of the word's first byte in the line.
  std::size_t start = 0;
  // The word with its outer double quotes removed and inner ones made
  // apostrophes; never shorter than 3 bytes.
  std::string text;
};

// Takes the words of a line one at a time, in position order.
class WordSink {
 public:
  // `word` is valid only during the call.
  virtual void take(const Word& word) = 0;

 protected:
  ~WordSink() = default;
};

// The number that begins `text`: leading blanks passed over, an optional
// sign, digits with an optional decimal point and exponent; 0 without digits.
double read_number(std::string_view text);

class Tokenizer {
 public:
  // Resets the script and style state; a tag left open on the last page
  // stays open.
  void start_page();

  // Cuts one line, handing its words to `words` as they are found, each
  // starting after the one before: a line of any length holds no more than
  // one word at a time. Returns false when the line is skipped before the
  // word scan, true when it reaches the scan (even if it yields no word).
  bool cut_line(std::string_view line, WordSink& words);

 private:
  struct Span {
    std::size_t start;
    std::size_t end;
  };
  struct BlockFlags {
    bool open = false;
    bool closed = false;
  };

  bool skipped_as_block(std::string_view line);
  bool skipped_as_link(std::string_view line, std::size_t& href_at) const;
  bool build_spans(std::string_view line);
  void scan(std::string_view line, WordSink& words);

  BlockFlags script_;
  BlockFlags style_;
  bool tag_open_ = false;
  std::string lowered_;
  std::vector<Span> spans_;
  Word word_;
};
