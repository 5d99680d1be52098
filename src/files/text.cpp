/*
 * Byte-level text helpers: blank trimming, ASCII-only case folding used for ordering and
 * searching, UTF-8 cut points, and fixed-width number and column formatting. None of them allocate
 * except those returning std::string.
 */
#include "files/text.h"

#include <algorithm>

// An empty or all-blank text gives an empty view, not a view into `text`.
std::string_view ltrim_blanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view rtrim_blanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view trim_blanks(std::string_view text) { return rtrim_blanks(ltrim_blanks(text)); }

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower_ascii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = lower_ascii(c);
  return lowered;
}

// Examples: "abc" before "ABD" (c < d folded); "ab" before "ABC" (shorter prefix first); "Ab"
// before "ab" ('A' 65 < 'a' 97 raw). Only identical strings tie.
bool case_folded_order(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto la = static_cast<unsigned char>(lower_ascii(a[i]));
    auto lb = static_cast<unsigned char>(lower_ascii(b[i]));
    if (la != lb) return la < lb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Only `text` is folded, so an upper-case letter in `lower_part` never matches an ASCII letter. An
// empty `lower_part` matches at the start of any non-empty text.
bool contains_ignoring_case(std::string_view text, std::string_view lower_part) {
  auto same = [](char c, char lower) { return lower_ascii(c) == lower; };
  return std::search(text.begin(), text.end(), lower_part.begin(), lower_part.end(), same) !=
         text.end();
}

// substr clamps to the text, so a text shorter than `prefix` compares unequal.
bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Backs up while the byte at `size` is a continuation byte (10xxxxxx). For "aé" (61 C3 A9) and
// size 2: byte 2 continues, so 1; byte 1 starts a character, so 1. A size at or past the end is
// returned as given.
std::size_t utf8_boundary_at_most(std::string_view text, std::size_t size) {
  auto continues = [&](std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  };
  while (size > 0 && continues(size)) --size;
  return size;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string right_align(std::string_view text, std::size_t width) {
  std::string field;
  if (text.size() < width) field.assign(width - text.size(), ' ');
  field.append(text);
  return field;
}

std::string zero_padded(long long number, std::size_t width) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string console_number(long long number) {
  return number < 0 ? std::to_string(number) : " " + std::to_string(number);
}

// Lengths 2 and 13 become 14, 14 stays 14, 15 becomes 28, and 0 stays 0.
void pad_to_print_zone(std::string& line) {
  constexpr std::size_t zone_width = 14;
  std::size_t remainder = line.size() % zone_width;
  if (remainder != 0) line.append(zone_width - remainder, ' ');
}
