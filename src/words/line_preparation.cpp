#include "words/line_preparation.h"

#include "files/text.h"

namespace {
constexpr std::string_view break_tag = "<br>";
constexpr std::string_view indent_entity = "&nbsp;";

bool is_pre_line(std::string_view trimmed) {
  return contains(trimmed, "<pre>") || trimmed == "</pre>";
}

// A tab becomes a blank, so that it still parts words; every other byte
// below 16 goes.
void append_without_control_bytes(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\t') {
      out += ' ';
    } else if (static_cast<unsigned char>(c) >= 16) {
      out += c;
    }
  }
}
}  // namespace

bool LinePreparer::prepare(std::string_view line, std::string& out) {
  out.clear();
  std::string_view kept = rtrim_blanks(line);
  std::string_view trimmed = ltrim_blanks(kept);
  if (is_pre_line(trimmed)) return false;

  // Both tags begin with "<": most lines hold none and need no closer look.
  if (contains(trimmed, "<")) {
    if (contains_ignoring_case(trimmed, "<table ")) table_mode_ = true;
    if (contains_ignoring_case(trimmed, "</table")) table_mode_ = false;
  }
  if (table_mode_) {
    out.assign(kept);
    return true;
  }

  // The "<br>" test looks at the line before the entities go in front, so an
  // indented line that already begins with "<br>" gets no second one.
  std::size_t indent = kept.size() - trimmed.size();
  out.reserve(break_tag.size() + indent * indent_entity.size() + kept.size());
  if (!starts_with(trimmed, break_tag)) out.append(break_tag);
  for (std::size_t i = 0; i < indent; ++i) out.append(indent_entity);
  append_without_control_bytes(out, kept);
  return true;
}
