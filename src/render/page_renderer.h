// Streams a prepared page into its rendered form.
//
// The page's occurrences are read in document order, and the page line by
// line from its prepared file; its rendered file (rendered_page_name) gets:
// - the highlight script and the top navigation block before the body line;
// - every line that holds words broken into output lines: the text before
//   the first word, the word's span (and, with word finding on, its link
//   list and anchor), the text up to the next word, ..., the line remainder;
// - the bottom navigation block before each line holding "</body>";
// - the page's title as plain text in the head's "<title>", what the title
//   held before in a hidden span after it;
// - when the body is plain text, the body cut into blocks (html/flow_blocks.h)
//   right after the "<br>" that begins a line.
// Every other line is copied unchanged. One line is held at a time.
#pragma once

#include <cstdint>
#include <string>

#include "html/highlight.h"
#include "render/page_neighbours.h"
#include "worklists/word_lists.h"

struct RenderSettings {
  HighlightStyle style;
  int group = 0;  // the page's group, which its link lists name
  // The page's title; without one the head's title is left as it is.
  const std::string* title = nullptr;
  bool plain_body = false;  // the body holds no markup of the text's own
};

// Renders page number `page` of the catalog from its list
// (WordLists::by_page), with its Before and Next targets from `neighbours`.
// False, and nothing written, when its prepared file cannot be read or the
// page holds no words.
bool render_page(const WordLists& lists, const PageNeighbours& neighbours,
                 const RenderSettings& settings, std::uint32_t page);
