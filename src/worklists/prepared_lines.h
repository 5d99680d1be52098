// Line tests on a prepared page: where its title and its body begin and end,
// and whether a body line holds markup of the text's own. The word phases
// and the rendering read a prepared page by the same tests.
#pragma once

#include <cstddef>
#include <string_view>

// Every prepared line of text begins with this break.
inline constexpr std::string_view line_break_tag = "<br>";

// True for the line that opens the page body: its first "body" (any letter
// case) follows a "<" with nothing but blanks between them, and some "<"
// comes before that "body". "<br><body>" and "< body>" pass; "</body>" and
// a "body" inside text do not.
bool is_body_line(std::string_view line);

// True when the line holds "</body>" in any letter case.
bool holds_body_end(std::string_view line);

// Positions of "<title>" and of "</title>" (any letter case); npos when absent.
std::size_t title_start_at(std::string_view line);
std::size_t title_end_at(std::string_view line);

// True for a body line that is more than a break before plain text: one
// without the leading "<br>" (a line of a table) or with a "<" after it.
bool holds_own_markup(std::string_view body_line);

// Tells, line by line, whether a page's body, from the line after its body
// line up to its first line holding "</body>", is plain text: no line there
// holds markup of its own.
class PlainBodyCheck {
 public:
  void take(std::string_view line);
  bool plain() const { return plain_; }

 private:
  enum class Place { head, body, end };
  Place place_ = Place::head;
  bool plain_ = true;
};
