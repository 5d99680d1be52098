/*
 * Lowercases every listed page name and maps it to its first line. emplace keeps the earlier line
 * when a name repeats.
 */
#include "render/page_neighbours.h"

#include "files/line_file.h"
#include "files/text.h"

PageNeighbours::PageNeighbours(const ProgramFolder& folder, std::string_view list_file) {
  LineReader reader(folder, list_file);
  for (std::string line; reader.next(line);) {
    pages_.push_back(lower_ascii(line));
    first_line_.emplace(pages_.back(), pages_.size() - 1);
  }
}

Neighbours PageNeighbours::of(std::string_view page) const {
  // The list a, b, c gives of("B") = before "a", next "c".
  auto found = first_line_.find(lower_ascii(page));
  if (found == first_line_.end()) return {};
  std::size_t k = found->second;
  Neighbours targets;
  if (k > 0) targets.before = pages_[k - 1];
  if (k + 1 < pages_.size()) targets.next = pages_[k + 1];
  return targets;
}
