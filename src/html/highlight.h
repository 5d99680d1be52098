// The highlight script in front of a rendered page's body and the span that
// wraps each word occurrence. Opening a page at "#" + word id colours every
// element with that id; double-clicking a word opens its page that way.
#pragma once

#include <string>
#include <string_view>

#include "files/line_file.h"

struct HighlightStyle {
  std::string font_color;  // inserted unchanged
  std::string font_size;   // inserted unchanged
  bool find_word = false;  // also shows the word's hidden link lists
};

// Eleven lines, or ten without the line that shows the link lists.
void write_highlight_script(LineWriter& out, const HighlightStyle& style);

// Writes one line: the word, unescaped, in a span with the word id whose
// double-click opens `page` at that id.
void write_word_span(LineWriter& out, std::string_view page, std::string_view id,
                     std::string_view word);
