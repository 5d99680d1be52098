// Text put into a page as text, never as markup.
#pragma once

#include <string>
#include <string_view>

// `text` with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;".
std::string escaped_html_text(std::string_view text);
// The same, appended to `out`.
void append_escaped_html_text(std::string& out, std::string_view text);
