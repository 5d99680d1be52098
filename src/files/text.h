// Text rules shared by every phase: blank trimming, ASCII lower-casing,
// containment, number formatting and 14-column print zones.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Trimming removes blanks (byte 32) only, never tabs.
std::string_view ltrim_blanks(std::string_view text);
std::string_view rtrim_blanks(std::string_view text);
std::string_view trim_blanks(std::string_view text);

// Changes only the ASCII letters A to Z; every other byte stays.
std::string lower_ascii(std::string_view text);
char lower_ascii(char c);

// The order of listings and of the shell's sort: ASCII-lower-cased bytes
// compared unsigned, ties broken by the raw bytes.
bool case_folded_order(std::string_view a, std::string_view b);

// Plain substring test, case-sensitive.
inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Substring test that ignores ASCII letter case; `lower_part` is lower case.
bool contains_ignoring_case(std::string_view text, std::string_view lower_part);

bool starts_with(std::string_view text, std::string_view prefix);
bool ends_with(std::string_view text, std::string_view suffix);

// The length of the longest start of `text` of at most `size` bytes that ends
// between two UTF-8 characters (a name cut there stays valid UTF-8).
std::size_t utf8_boundary_at_most(std::string_view text, std::size_t size);

// Right-aligns text in a field of `width` characters, padded with blanks on
// the left; longer text is kept whole.
std::string right_align(std::string_view text, std::size_t width);

// Decimal number with leading zeros up to `width` digits.
std::string zero_padded(long long number, std::size_t width);

// An integer as the console prints it alone: one leading blank when not negative.
std::string console_number(long long number);

// Appends blanks to `line` up to the next print zone (columns 15, 29, 43, ...
// counted from 1). A line whose next column already is a zone start gets none.
void pad_to_print_zone(std::string& line);
