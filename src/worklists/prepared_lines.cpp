#include "worklists/prepared_lines.h"

#include "files/text.h"

namespace {

// Position of the first `part` in `line`, comparing ASCII letters without
// regard to case; `part` must be lower case. npos when absent.
std::size_t find_folded(std::string_view line, std::string_view part) {
  if (part.size() > line.size()) return std::string_view::npos;
  for (std::size_t at = 0; at + part.size() <= line.size(); ++at) {
    std::size_t k = 0;
    while (k < part.size() && lower_ascii(line[at + k]) == part[k]) ++k;
    if (k == part.size()) return at;
  }
  return std::string_view::npos;
}

bool only_blanks(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

bool is_body_line(std::string_view line) {
  constexpr auto none = std::string_view::npos;
  std::size_t open = line.find('<');
  std::size_t body = find_folded(line, "body");
  if (open == none || body == none || open >= body) return false;
  // The "<" that belongs to the tag: the first one from just before "body",
  // else the last one ahead of that place.
  std::size_t tag = line.find('<', body - 1);
  if (tag == none) tag = line.rfind('<', body - 1);
  if (tag == body - 1) return true;
  return tag < body - 1 && only_blanks(line.substr(tag + 1, body - tag - 1));
}

bool holds_body_end(std::string_view line) {
  return find_folded(line, "</body>") != std::string_view::npos;
}

std::size_t title_start_at(std::string_view line) { return find_folded(line, "<title>"); }

std::size_t title_end_at(std::string_view line) { return find_folded(line, "</title>"); }

bool holds_own_markup(std::string_view body_line) {
  return !starts_with(body_line, line_break_tag) ||
         body_line.find('<', line_break_tag.size()) != std::string_view::npos;
}

void PlainBodyCheck::take(std::string_view line) {
  switch (place_) {
    case Place::head:
      if (is_body_line(line)) place_ = Place::body;
      return;
    case Place::body:
      if (holds_body_end(line)) {
        place_ = Place::end;
      } else if (holds_own_markup(line)) {
        plain_ = false;
      }
      return;
    case Place::end:
      return;
  }
}
