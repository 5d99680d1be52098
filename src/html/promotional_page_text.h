// Lines that several phases write: the charset line of every generated page,
// and the promotional page, whose body the key-word index pages repeat.
#pragma once

#include <string>
#include <vector>

// The content-type meta line that names `code_page`, as every generated
// page but the converted ones carries it.
std::string charset_meta_line(const std::string& code_page);

// The promotional page's title.
inline constexpr const char* promotional_page_title = "advertising message";

// The 27 lines of the promotional page; its meta line names `code_page`.
std::vector<std::string> promotional_page_lines(const std::string& code_page);

// The 17 lines of the page's body, from the first "<br>" to the one before
// "</body>"; the key-word index pages repeat them as their promotional block.
std::vector<std::string> promotional_body_lines();
