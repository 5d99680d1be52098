// Names of the files written per rendered page, formed from the page name up
// to its first ".htm" (page_02.htm gives page_02_02.htm and page_02_01.htm).
#pragma once

#include <string>
#include <string_view>

// The page being rendered, copied over the prepared page when finished.
std::string rendered_page_name(std::string_view page);
// The copy of the prepared page taken before it is replaced.
std::string kept_page_name(std::string_view page);
