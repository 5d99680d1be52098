// Work names: the clean names under which the input copies are kept in
// txt_wrk, and the names of the converted pages made from them.
//
// A work name keeps only ASCII letters, digits and underscores in front of its
// first ".txt" (any letter case); every other byte of that stem, each byte of a
// multi-byte UTF-8 character included, becomes one "_". The tail from the
// first ".txt" on is kept, so "notes.txt.bak.txt" stays as it is. A name whose
// cleaned form begins with "page_" (any case) gets "file_" in front, because
// "page_" names belong to the numbered pages. Every name made here fits the
// file system's limit for one name: a longer one loses the end of its stem.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_folder.h"

// The longest converted page name: the page's intermediate name (its name up
// to ".htm" followed by "_01.htm") must fit as well.
constexpr std::size_t longest_page_name = longest_name_bytes - 3;

// Position of the first ".txt" in any letter case, or npos.
std::size_t txt_extension_position(std::string_view name);
inline bool holds_txt_extension(std::string_view name) {
  return txt_extension_position(name) != std::string_view::npos;
}

// A name cut where a number may go: stem + "_" + n + tail.
struct SplitName {
  std::string stem;
  std::string tail;
  std::string whole() const { return stem + tail; }
};

// The work name of a listed name (trimmed of blanks first); the stem carries
// the "file_" prefix when one is due. The listed name must hold ".txt". Double
// quotes and backslashes of the tail also become "_": such a name could not be
// written in a command line, nor kept apart from a folder path.
SplitName work_name(std::string_view listed_name);

// stem + number + tail in at most `limit` bytes: the stem is cut at its end,
// and when that is not enough, so is the tail (never inside a UTF-8
// character).
std::string fitted_name(const SplitName& name, std::string_view number, std::size_t limit);

// `name` (fitted to `limit`) when `is_taken` says it is free, else the first
// free one of stem_2 + tail, stem_3 + tail, ..., each fitted to `limit`.
std::string first_free_name(const SplitName& name,
                            const std::function<bool(const std::string&)>& is_taken,
                            std::size_t limit = longest_name_bytes);

struct Rename {
  std::string from;
  std::string to;
};

// The renames that give every listed file (lines of a "dir /b" of txt_wrk)
// its work name, in listing order; `from` is the name exactly as listed.
// Lines without ".txt" are skipped. Work names fit the name limit. No two
// files end up with names equal but for letter case: a file whose work name
// is already held by another file takes the first free numbered name, and of
// two names that clean alike the first listed keeps the plain one. A listing
// of files that all carry their work names gives no renames.
std::vector<Rename> plan_work_names(const std::vector<std::string>& listing);

// The listed name (trimmed) up to and including the dot of its first ".txt"
// + "htm": the name of its converted page in htm_wrk, as a split name ready
// for numbering (tail ".htm") and fitting to `longest_page_name`.
SplitName converted_page_name(std::string_view listed_name);
