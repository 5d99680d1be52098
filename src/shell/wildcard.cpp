/*
 * Matches Windows-style name patterns against names. glob_match walks the pattern and the name
 * together and keeps only the last star as a backtracking point. On a mismatch it lets that star
 * take one more character of the name. matches_wildcard handles the special endings "." and ".*"
 * by trimming the pattern before calling glob_match.
 */
#include "shell/wildcard.h"

#include "files/text.h"

namespace {

// UTF-8 continuation bytes have 10 as their top two bits.
bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Index just past the character that starts at `at`.
std::size_t next_character(std::string_view text, std::size_t at) {
  ++at;
  while (at < text.size() && is_continuation_byte(text[at])) ++at;
  return at;
}

bool same_letter(char a, char b) { return lower_ascii(a) == lower_ascii(b); }

// Plain glob matching with one backtracking point per star.
bool glob_match(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  // `star` is the pattern index of the last star seen, and `resume` is the name index where the
  // text after that star is tried next.
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      // A '?' takes a whole UTF-8 sequence; a literal comparison still steps one byte at a time.
      n = next_character(name, n);
    } else if (p < pattern.size() && same_letter(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // Backtrack: the star absorbs one more character and matching restarts just after it. For
      // "*b*b*" against "abca" no second 'b' is ever found, so the name runs out without a match.
      p = star + 1;
      resume = next_character(name, resume);
      n = resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool has_wildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

bool matches_wildcard(std::string_view pattern, std::string_view name) {
  if (ends_with(pattern, ".*")) {
    // Trying again without ".*" lets "a.*" match "a", a name with no dot.
    return glob_match(pattern, name) || glob_match(pattern.substr(0, pattern.size() - 2), name);
  }
  // A lone "." is left to plain matching; longer patterns ending in "." require a name without any
  // dot.
  if (pattern.size() > 1 && pattern.back() == '.') {
    return name.find('.') == std::string_view::npos &&
           glob_match(pattern.substr(0, pattern.size() - 1), name);
  }
  return glob_match(pattern, name);
}
