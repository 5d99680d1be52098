/*
 * Turns listed input names into clean work names and plans the renames that give each listed
 * ".txt" file one, unique without regard to letter case. work_name cleans the stem and guards the
 * tail, fitted_name cuts a name to a byte limit, and first_free_name tries numbered forms until
 * its is_taken test passes. plan_work_names walks the listing twice: first it counts every file's
 * current name as waiting, then it settles files in listing order, so a file not yet settled still
 * blocks its current name from earlier files.
 */
#include "staging/clean_names.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "files/text.h"

namespace {

constexpr std::string_view txt_extension = ".txt";
constexpr std::string_view page_prefix = "page_";
constexpr std::string_view file_prefix = "file_";

// The underscore is not listed, but it is replaced by itself, so it survives too.
bool is_kept_byte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The length never changes: each rejected byte, every byte of a multi-byte character included,
// becomes one "_".
std::string cleaned_stem(std::string_view stem) {
  std::string cleaned(stem);
  for (char& c : cleaned) {
    if (!is_kept_byte(c)) c = '_';
  }
  return cleaned;
}

std::string safe_tail(std::string_view tail) {
  std::string safe(tail);
  for (char& c : safe) {
    if (c == '"' || c == '\\') c = '_';
  }
  return safe;
}

// Lower-cased names with how many files carry each.
class NameCounts {
 public:
  // Counts rather than a set: two listed names equal but for case both count, so removing one
  // leaves the name still held.
  void add(const std::string& name) { ++counts_[lower_ascii(name)]; }
  void remove(const std::string& name) {
    auto it = counts_.find(lower_ascii(name));
    if (it != counts_.end() && --it->second == 0) counts_.erase(it);
  }
  bool holds(const std::string& name) const { return counts_.count(lower_ascii(name)) != 0; }

 private:
  std::unordered_map<std::string, int> counts_;
};

}  // namespace

std::size_t txt_extension_position(std::string_view name) {
  return lower_ascii(name).find(txt_extension);
}

SplitName work_name(std::string_view listed_name) {
  std::string_view old_name = trim_blanks(listed_name);
  // The listed name must hold ".txt": with npos, the substr for the tail would throw
  // std::out_of_range.
  std::size_t position = txt_extension_position(old_name);
  // The stem is trimmed again before cleaning, so blanks just before ".txt" go and do not become
  // "_".
  SplitName name{cleaned_stem(trim_blanks(old_name.substr(0, position))),
                 safe_tail(old_name.substr(position))};
  // The test runs on the cleaned whole name: "Page-One.TXT" cleans to "Page_One.TXT" and gets
  // "file_", while "page.txt" compares "page." and keeps its name.
  if (lower_ascii(name.whole().substr(0, page_prefix.size())) == page_prefix) {
    name.stem.insert(0, file_prefix);
  }
  return name;
}

std::string fitted_name(const SplitName& name, std::string_view number, std::size_t limit) {
  std::string stem = name.stem;
  std::string tail = name.tail;
  // Example: stem "abcdefgh", tail ".txt", number "_12", limit 10 gives fixed 7, so the stem keeps
  // 3 bytes and the result is "abc_12.txt".
  std::size_t fixed = number.size() + tail.size();
  stem.resize(fixed < limit ? std::min(stem.size(), limit - fixed) : 0);
  // Only when the number and tail alone exceed the limit is the tail cut, the stem being already
  // empty; min keeps the subtraction from wrapping when the number alone is longer than the limit.
  if (fixed > limit) {
    tail.resize(utf8_boundary_at_most(tail, limit - std::min(limit, number.size())));
  }
  return stem.append(number).append(tail);
}

std::string first_free_name(const SplitName& name,
                            const std::function<bool(const std::string&)>& is_taken,
                            std::size_t limit) {
  // The plain name is tried first; numbering starts at 2, so the first clash gives stem_2 + tail.
  std::string candidate = fitted_name(name, "", limit);
  for (long long number = 2; is_taken(candidate); ++number) {
    candidate = fitted_name(name, "_" + std::to_string(number), limit);
  }
  return candidate;
}

std::vector<Rename> plan_work_names(const std::vector<std::string>& listing) {
  // Every listed file is counted before any is settled, so a later file's current name is known to
  // be taken from the start.
  NameCounts waiting;  // current names of the files not yet settled
  for (const auto& line : listing) {
    if (holds_txt_extension(line)) waiting.add(line);
  }
  std::unordered_set<std::string> settled;  // lower-cased final names
  std::vector<Rename> renames;
  for (const auto& line : listing) {
    if (!holds_txt_extension(line)) continue;
    // The file is renamed from its name as listed: blanks around it are part
    // of the name on disk, and the work name drops them.
    const std::string& old_name = line;
    // The file leaves the waiting set as soon as it is handled.
    waiting.remove(old_name);
    SplitName wanted = work_name(old_name);
    // A file may keep its own name unless an earlier listed file holds it;
    // any other name must also be free of the files still waiting.
    auto is_taken = [&](const std::string& name) {
      if (settled.count(lower_ascii(name)) != 0) return true;
      // The comparison is exact: a file may always keep its own name against waiting files, even
      // one equal but for case, which is then numbered when its turn comes.
      return name != old_name && waiting.holds(name);
    };
    std::string final_name = first_free_name(wanted, is_taken);
    if (final_name != old_name) renames.push_back({old_name, final_name});
    // Stored lower-cased so later checks are blind to case.
    settled.insert(lower_ascii(final_name));
  }
  return renames;
}

// Unlike work_name, nothing is cleaned or prefixed: the trimmed name up to the first ".txt" is
// kept as it is, so "notes.txt.bak.txt" gives "notes" + ".htm".
SplitName converted_page_name(std::string_view listed_name) {
  std::string_view name = trim_blanks(listed_name);
  std::size_t position = txt_extension_position(name);
  return {std::string(name.substr(0, position)), ".htm"};
}
