/*
 * Copies text byte by byte, replacing only "&", "<" and ">"; quotes and every other byte pass
 * through unchanged.
 */
#include "html/escaping.h"

std::string escaped_html_text(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  append_escaped_html_text(escaped, text);
  return escaped;
}

void append_escaped_html_text(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}
