// Line tests that decide where the navigation blocks go in a rendered page.
#pragma once

#include <string_view>

// True for the line that opens the page body: its first "body" (any letter
// case) follows a "<" with nothing but blanks between them, and some "<"
// comes before that "body". "<br><body>" and "< body>" pass; "</body>" and
// a "body" inside text do not.
bool is_body_line(std::string_view line);

// True when the line holds "</body>" in any letter case.
bool holds_body_end(std::string_view line);
