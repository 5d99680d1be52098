// Streams the prepared pages of one page group into their rendered form.
//
// The group's occurrences are read in document order; each page named in it is read
// line by line from its prepared file and written to its rendered file
// (rendered_page_name) with:
// - the highlight script and the top navigation block before the body line;
// - every line that holds words broken into output lines: the text before
//   the first word, the word's span (and, with word finding on, its link
//   list and anchor), the text up to the next word, ..., the line remainder;
// - the bottom navigation block before each line holding "</body>".
// Every other line is copied unchanged. One page and one line are held at a
// time. A page whose prepared file cannot be read is left alone.
#pragma once

#include <functional>
#include <string>

#include "files/program_folder.h"
#include "html/highlight.h"
#include "worklists/word_lists.h"

struct RenderSettings {
  HighlightStyle style;
  int group = 0;
};

// Called with the page's name once its rendered file is complete and closed.
using PageDone = std::function<void(const std::string& page)>;

// Reads the group's occurrences in document order (WordLists::by_page) and
// "group_page_all_sort.txt" (the sorted page list, for Before and Next). An
// empty or missing occurrence list renders nothing.
void render_group_pages(const WordLists& lists, const RenderSettings& settings,
                        const PageDone& page_done);
