// The web-search links of the key-word index and search pages. A phrase or
// address goes into the URL with the bytes that would change the query or
// leave the attribute (% # & + " < >) percent-encoded; blanks and every other
// byte stay as they are, so ordinary text gives the same link as typed.
#pragma once

#include <string>
#include <string_view>

// "http://www.google.com/search?q=" + phrase, then " site:" + `site` when
// `site` is not empty, each encoded as above.
std::string web_search_url(std::string_view phrase, std::string_view site = {});

// An address shown as link text, with & < > " written as entities.
std::string link_text(std::string_view address);
