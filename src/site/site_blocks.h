// Line blocks shared by the generated site pages: the page head, the
// promotional block and the info block with its date and time lines, and the
// addresses every page links to.
#pragma once

#include <string>
#include <string_view>

#include "files/clock.h"
#include "files/line_file.h"
#include "html/flow_blocks.h"
#include "run/run.h"

// Scheme and host of every web-search link; the query follows "?q=".
extern const char* const web_search_prefix;

extern const char* const key_words_title;

// "<html>" ... "<body>" with `title` and the charset line of `run.code_page`;
// the first of `blocks` opens right after "<body>".
void write_page_head(LineWriter& out, const Run& run, std::string_view title, FlowBlocks& blocks);
// "</body>" after the last of `blocks` is closed, then "</html>".
void write_page_end(LineWriter& out, FlowBlocks& blocks);
// The 17 lines of the promotional page's body.
void write_promotional_block(LineWriter& out);
// The 12 lines of the info block, then the date and time lines read from
// `clock` as each is written.
void write_info_block(LineWriter& out, const Clock& clock);

// "Date (mm-dd-yy) = mm-dd-yyyy<br>" and "Time (h:m:s)    = hh:mm:ss<br>".
std::string date_line(const LocalTime& time);
std::string time_line(const LocalTime& time);
