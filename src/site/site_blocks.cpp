/*
 * Writes the pieces that every site page shares through a LineWriter. The head and the end open
 * and close the page's flow blocks around the body. The file also writes the promotional and info
 * blocks, and builds the date and time lines from a LocalTime.
 */
#include "site/site_blocks.h"

#include "files/text.h"
#include "html/maker_info.h"
#include "html/promotional_page_text.h"

const char* const web_search_prefix = "http://www.google.com/search?q=";
const char* const key_words_title = "<title>index of key words</title>";

namespace {

void write_lines(LineWriter& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) out.write(line);
}

}  // namespace

void write_page_head(LineWriter& out, const Run& run, std::string_view title, FlowBlocks& blocks) {
  // Each entry is a line of its own, so the head alternates each tag with a "<br>" line.
  write_lines(out, {"<html>", "<br>", "<head>", "<br>", charset_meta_line(run.code_page), "<br>",
                    title, "<br>", "</head>", "<br>"});
  // The first flow block opens on the same line as "<body>".
  out.write_parts({"<body>", blocks.at_break()});
}

void write_page_end(LineWriter& out, FlowBlocks& blocks) {
  // The blocks are closed on the same line, before "</body>".
  out.write_parts({blocks.close(), "</body>"});
  out.write("</html>");
}

void write_promotional_block(LineWriter& out) {
  for (const std::string& line : promotional_body_lines()) out.write(line);
}

void write_info_block(LineWriter& out, const Clock& clock) {
  write_lines(
      out, {"<br>", "QUICK AND EASY INFORMATION SEARCH", "<br>",
            "We offer users a fast and efficient way to search for information in input files, "
            "and they can also continue their search with the help of program-defined Google "
            "search phrases.",
            "<br>", "Just double-clicking on any word is enough to access the index of all words.",
            "<br>", "<br>", "Details:", "<br>", maker_info_link(), "<br><br>"});
  // Each line reads the clock on its own, so the date and the time come from two separate calls.
  out.write(date_line(clock.now()));
  out.write(time_line(clock.now()));
}

std::string date_line(const LocalTime& time) {
  // The year is padded to four digits despite the label: month 3, day 7, year 5 gives
  // "03-07-0005".
  return "Date (mm-dd-yy) = " + zero_padded(time.month, 2) + "-" + zero_padded(time.day, 2) + "-" +
         zero_padded(time.year, 4) + "<br>";
}

std::string time_line(const LocalTime& time) {
  return "Time (h:m:s)    = " + zero_padded(time.hour, 2) + ":" + zero_padded(time.minute, 2) +
         ":" + zero_padded(time.second, 2) + "<br>";
}
