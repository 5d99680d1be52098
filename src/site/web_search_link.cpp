/*
 * Builds a web-search URL by adding the phrase and an optional site to the fixed prefix, with a
 * few bytes percent-encoded. It also turns an address into link text with HTML entities.
 */
#include "site/web_search_link.h"

#include "site/site_blocks.h"

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

// Returns null for every byte that has no entity, and link_text then copies that byte unchanged.
const char* entity_for(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return nullptr;
  }
}

// Whether a byte is one of % # & + " < >.
bool encoded_in_url(char c) {
  switch (c) {
    case '%':
    case '#':
    case '&':
    case '+':
    case '"':
    case '<':
    case '>':
      return true;
    default:
      return false;
  }
}

// Appends `text` with the bytes % # & + " < > as %XX and the rest unchanged.
void append_for_search_url(std::string& url, std::string_view text) {
  // Each run of plain bytes is appended in one piece, from plain_from up to the byte being
  // encoded.
  std::size_t plain_from = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!encoded_in_url(text[at])) continue;
    url.append(text, plain_from, at - plain_from);
    const auto byte = static_cast<unsigned char>(text[at]);
    url += '%';
    // Writes the byte as upper-case hex: '#' (0x23) becomes "%23" and '+' becomes "%2B".
    url += hex_digits[byte >> 4];
    url += hex_digits[byte & 0x0F];
    plain_from = at + 1;
  }
  // Appends the plain tail after the last encoded byte, or the whole text if no byte was encoded.
  url.append(text, plain_from, std::string_view::npos);
}

}  // namespace

std::string web_search_url(std::string_view phrase, std::string_view site) {
  std::string url(web_search_prefix);
  // This is only a capacity hint; escapes beyond it simply grow the string.
  url.reserve(url.size() + phrase.size() + site.size() + 16);
  append_for_search_url(url, phrase);
  // An empty site adds no " site:" part.
  if (site.empty()) return url;
  url += " site:";
  append_for_search_url(url, site);
  return url;
}

std::string link_text(std::string_view address) {
  std::string text;
  text.reserve(address.size());
  for (char c : address) {
    if (const char* entity = entity_for(c)) {
      text += entity;
    } else {
      text += c;
    }
  }
  return text;
}
