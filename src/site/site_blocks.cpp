#include "site/site_blocks.h"

#include "run/text.h"

const char* const maker_address = "https://www.quorvane.example/";
const char* const web_search_prefix = "http://www.google.com/search?q=";
const char* const key_words_title = "<title>index of key words</title>";

namespace {

std::string maker_link() {
  return std::string("<a href=\"") + maker_address + "\">" + maker_address + "</a>";
}

void write_lines(LineWriter& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) out.write(line);
}

}  // namespace

void write_page_head(LineWriter& out, const Run& run, std::string_view title) {
  std::string charset =
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + run.code_page + "\">";
  write_lines(out, {"<html>", "<br>", "<head>", "<br>", charset, "<br>", title, "<br>",
                    "</head>", "<br>", "<body>"});
}

void write_promotional_block(LineWriter& out) {
  write_lines(
      out,
      {"<br>", "<br> <b> PROMOTE YOUR BRAND WITH OUR PROGRAMS </b>", "<br>",
       "<br> Our programs are intended for companis who want to consolidate their brand through "
       "free distribution of the programs.",
       "<br> Advertising messages and search links in the programs are tailored to each customer "
       "individually.",
       "<br>", "<br> PLACEMENT OF ADVERTISING MESSAGES",
       "<br> The programs read advertising messages from the web address specified by the buyer "
       "when ordering.",
       "<br> Advertisement messages are placed in the all-words index and other output files.",
       "<br>", "<br> GOOGLE SEARCH PHRASES",
       "<br> The programs generate Google search strings for all words in the all-words index and "
       "target the web address specified by the buyer when ordering.",
       "<br>",
       "<br> Remember: the all-words index file is accessible while reading output file, just by "
       "double-clicking on any word.",
       "<br> More info at:", "<br> " + maker_link(), "<br>"});
}

void write_info_block(LineWriter& out, const Clock& clock) {
  write_lines(out,
              {"<br>", "QUICK AND EASY INFORMATION SEARCH", "<br>",
               "We offer users a fast and efficient way to search for information in input files, "
               "and they can also continue their search with the help of program-defined Google "
               "search phrases.",
               "<br>",
               "Just double-clicking on any word is enough to access the index of all words.",
               "<br>", "<br>", "Details:", "<br>", maker_link(), "<br><br>"});
  out.write(date_line(clock.now()));
  out.write(time_line(clock.now()));
}

std::string date_line(const LocalTime& time) {
  return "Date (mm-dd-yy) = " + zero_padded(time.month, 2) + "-" + zero_padded(time.day, 2) + "-" +
         zero_padded(time.year, 4) + "<br>";
}

std::string time_line(const LocalTime& time) {
  return "Time (h:m:s)    = " + zero_padded(time.hour, 2) + ":" + zero_padded(time.minute, 2) +
         ":" + zero_padded(time.second, 2) + "<br>";
}
