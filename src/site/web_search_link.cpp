#include "site/web_search_link.h"

#include "site/site_blocks.h"

namespace {

constexpr std::string_view encoded_in_url = "%#&+\"<>";
constexpr char hex_digits[] = "0123456789ABCDEF";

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

// The bytes % # & + " < > of `text` as %XX; the rest unchanged.
std::string encode_for_search_url(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    if (encoded_in_url.find(c) == std::string_view::npos) {
      encoded += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += hex_digits[byte >> 4];
    encoded += hex_digits[byte & 0x0F];
  }
  return encoded;
}

}  // namespace

std::string web_search_url(std::string_view phrase, std::string_view site) {
  std::string url = std::string(web_search_prefix) + encode_for_search_url(phrase);
  if (!site.empty()) url += " site:" + encode_for_search_url(site);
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
