/*
 * Builds the promotional page and its shared parts as plain line lists: a head with the charset
 * meta line and title, the body lines that index pages also reuse, then the closing tags. The
 * counts in the header follow from these lists: 6 head lines, 17 body lines and 4 closing lines
 * make 27.
 */
#include "html/promotional_page_text.h"

#include "html/maker_info.h"

std::vector<std::string> promotional_body_lines() {
  return {
      "<br>",
      "<br> <b> PROMOTE YOUR BRAND WITH OUR PROGRAMS </b>",
      "<br>",
      "<br> Our programs are intended for companis who want to consolidate their brand through "
      "free distribution of the programs.",
      "<br> Advertising messages and search links in the programs are tailored to each customer "
      "individually.",
      "<br>",
      "<br> PLACEMENT OF ADVERTISING MESSAGES",
      "<br> The programs read advertising messages from the web address specified by the buyer "
      "when ordering.",
      "<br> Advertisement messages are placed in the all-words index and other output files.",
      "<br>",
      "<br> GOOGLE SEARCH PHRASES",
      "<br> The programs generate Google search strings for all words in the all-words index and "
      "target the web address specified by the buyer when ordering.",
      "<br>",
      "<br> Remember: the all-words index file is accessible while reading output file, just by "
      "double-clicking on any word.",
      "<br> More info at:",
      "<br> " + maker_info_link(),
      "<br>",
  };
}

// `code_page` is inserted as given, with no escaping.
std::string charset_meta_line(const std::string& code_page) {
  return "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + code_page + "\">";
}

std::vector<std::string> promotional_page_lines(const std::string& code_page) {
  std::vector<std::string> lines = {
      "<html>",
      "<head>",
      charset_meta_line(code_page),
      "<title>" + std::string(promotional_page_title) + "</title>",
      "</head>",
      "<body>",
  };
  // The body vector is a temporary, so its strings can be moved rather than copied.
  for (std::string& line : promotional_body_lines()) lines.push_back(std::move(line));
  // Two "<br>" lines follow "</body>", so the page ends with four lines after its body.
  for (const char* line : {"</body>", "<br>", "<br>", "</html>"}) lines.emplace_back(line);
  return lines;
}
