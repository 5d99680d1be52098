#include "words/tokenizer.h"

#include <charconv>
#include <limits>

#include "files/text.h"

namespace {
constexpr std::size_t npos = std::string_view::npos;
// Link lines to numbered targets above this are menus of numbered pages, not text.
constexpr double highest_kept_link_number = 2000;

// Whether the text at `at` is preceded by "<", with only blanks between.
bool after_open_bracket(std::string_view text, std::size_t at) {
  while (at > 0 && text[at - 1] == ' ') --at;
  return at > 0 && text[at - 1] == '<';
}

// Whether the first occurrence of `name` in `text` stands right after a "<".
bool tag_name_first(std::string_view text, std::string_view name) {
  std::size_t at = text.find(name);
  return at != npos && after_open_bracket(text, at);
}

std::size_t skip_digits(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i;
}

// The exponent that begins at `i` ("e", optional sign, digits), or `i` itself
// when there is none.
std::size_t skip_exponent(std::string_view text, std::size_t i) {
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return i;
  std::size_t j = i + 1;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  std::size_t end = skip_digits(text, j);
  return end > j ? end : i;
}

// The number read from 1-based position `p` of `line`.
double number_at(std::string_view line, std::size_t p) {
  return p >= 1 && p <= line.size() ? read_number(line.substr(p - 1)) : 0;
}
}  // namespace

double read_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == npos) return 0;
  bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  std::size_t mantissa = i;
  std::size_t end = skip_digits(text, i);
  std::size_t digits = end - i;
  if (end < text.size() && text[end] == '.') {
    std::size_t fraction_end = skip_digits(text, end + 1);
    digits += fraction_end - end - 1;
    end = fraction_end;
  }
  if (digits == 0) return 0;
  std::size_t exponent = end;
  end = skip_exponent(text, end);

  double value = 0;
  auto result = std::from_chars(text.data() + mantissa, text.data() + end, value);
  if (result.ec == std::errc::result_out_of_range) {
    bool tiny = end > exponent + 1 && text[exponent + 1] == '-';
    value = tiny ? 0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

void Tokenizer::start_page() {
  script_ = {};
  style_ = {};
}

bool Tokenizer::cut_line(std::string_view line, WordSink& words) {
  lowered_.assign(line);
  for (char& c : lowered_) c = lower_ascii(c);
  if (skipped_as_block(line)) return false;
  std::size_t href_at = 0;
  if (skipped_as_link(line, href_at)) return false;
  std::size_t look_at = lowered_.find("look_at:");
  if (look_at != npos && look_at + 1 < href_at) return false;
  if (!build_spans(line)) return false;
  scan(line, words);
  return true;
}

namespace {
// Advances the flags of one kind of block over a line and tells whether the
// line belongs to the block: every line from the opening one through the
// closing one does.
template <typename Flags>
bool in_block(Flags& flags, std::string_view text, std::string_view name, std::string_view closing,
              bool may_open) {
  if (!flags.open && !flags.closed && may_open && tag_name_first(text, name)) flags.open = true;
  if (flags.open && !flags.closed && tag_name_first(text, closing)) flags.closed = true;
  if (!flags.open) return false;
  if (flags.closed) flags = {};
  return true;
}
}  // namespace

bool Tokenizer::skipped_as_block(std::string_view line) {
  if (in_block(script_, line, "script", "/script", true)) return true;
  // A style attribute ("style=") never opens a block; the tag name matches in any case.
  return in_block(style_, lowered_, "style", "/style", !contains(line, "style="));
}

// Reads the number at the second character of the link target; `href_at`
// gets the 1-based position of the link attribute, 0 when there is none.
bool Tokenizer::skipped_as_link(std::string_view line, std::size_t& href_at) const {
  std::size_t offset = 7;
  std::size_t at = lowered_.find("href=");
  if (at == npos) {
    at = lowered_.find("href =");
    offset = 8;
  }
  if (at == npos) return false;
  href_at = at + 1;
  return number_at(line, href_at + offset) > highest_kept_link_number;
}

// Builds the tag spans of the line (1-based, "<" to ">"); a tag that does not
// close on its line runs to the line's end and is carried into the next
// line. Returns false when the line lies wholly inside a tag.
bool Tokenizer::build_spans(std::string_view line) {
  spans_.clear();
  std::size_t from = 0;
  if (tag_open_) {
    std::size_t close = line.find('>');
    if (close == npos) return false;
    spans_.push_back({1, close + 1});
    tag_open_ = false;
    from = close + 1;
  }
  for (;;) {
    std::size_t open = line.find('<', from);
    if (open == npos) break;
    std::size_t close = line.find('>', open + 1);
    if (close == npos) {
      spans_.push_back({open + 1, line.size()});
      tag_open_ = true;
      break;
    }
    spans_.push_back({open + 1, close + 1});
    from = close + 1;
  }
  bool whole_line_in_tag =
      tag_open_ && spans_.size() == 1 && spans_[0].start == 1 && spans_[0].end == line.size();
  return !whole_line_in_tag;
}

namespace {
// The scan's view of one line: the positions of the last span start, the
// last span end, the last separator blank and the separator blank before that
// (0 while there is none).
class LineScan {
 public:
  LineScan(std::string_view line, Word& word, WordSink& words)
      : line_(line), word_(word), words_(words) {}

  std::size_t tag_start = 0, tag_end = 0, blank = 0, previous_blank = 0;

  // Emits the bytes from `from` to `to` (1-based, inclusive) as a word when,
  // after the quote handling, 3 or more of them are left.
  void emit(std::size_t from, std::size_t to, std::size_t scan_position) {
    if (from < 1 || from > to) return;
    std::string_view text = line_.substr(from - 1, to - from + 1);
    if (text.front() == '"') {
      text.remove_prefix(1);
      ++from;
    }
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
    if (text.size() < 3) return;
    word_.scan_position = scan_position;
    word_.start = from;
    word_.text.assign(text);
    for (char& c : word_.text) {
      if (c == '"') c = '\'';
    }
    words_.take(word_);
  }

  void at_blank(std::size_t pos) {
    if (tag_start == 0 && tag_end == 0) {
      emit(previous_blank + 1, pos - 1, pos);
    } else if (tag_start < tag_end && previous_blank < tag_start) {
      emit(tag_end + 1, pos - 1, pos);
    } else if (tag_start < tag_end && tag_end < previous_blank) {
      emit(previous_blank + 1, pos - 1, pos);
    }
  }

  // Returns false when the scan of the line stops here.
  bool at_span_start(std::size_t pos, std::size_t href_at) {
    if (blank < tag_end) {
      if (href_at < tag_end) return false;
      emit(tag_end + 1, tag_start - 1, pos);
    } else if (tag_end < blank) {
      emit(blank + 1, pos - 1, pos);
    }
    return true;
  }

  void at_line_end(std::size_t pos) {
    if (blank < tag_start && tag_start < tag_end) {
      emit(tag_end + 1, pos, pos);
    } else if (tag_end < blank && blank < pos) {
      emit(blank + 1, pos, pos);
    } else if (tag_start == 0 && tag_end == 0 && blank == 0 && previous_blank == 0) {
      emit(1, pos, pos);
    }
  }

 private:
  std::string_view line_;
  Word& word_;
  WordSink& words_;
};
}  // namespace

// Visits every position outside the spans (a span's "<" and ">" included)
// and jumps over their insides.
void Tokenizer::scan(std::string_view line, WordSink& words) {
  std::size_t first_href = lowered_.find("href=");
  std::size_t href_at = first_href == npos ? npos : first_href + 1;
  LineScan scan(line, word_, words);
  std::size_t n = line.size();
  std::size_t k = 0;
  for (std::size_t pos = 1; pos <= n;) {
    bool starts = k < spans_.size() && spans_[k].start == pos;
    bool ends = k < spans_.size() && spans_[k].end == pos;
    bool is_blank = !starts && !ends && line[pos - 1] == ' ';
    if (starts) scan.tag_start = pos;
    if (ends) scan.tag_end = pos;
    if (is_blank) scan.blank = pos;
    if (is_blank) scan.at_blank(pos);
    if (starts && !scan.at_span_start(pos, href_at)) return;
    if (pos == n) scan.at_line_end(pos);
    if (is_blank) scan.previous_blank = scan.blank;
    if (starts && !ends) {
      pos = spans_[k].end;
      continue;
    }
    if (ends) ++k;
    ++pos;
  }
}
