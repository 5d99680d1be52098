/*
 * Checks the local links of a generated document base by scanning each .htm file at the top of one
 * folder as plain text, without an HTML parser. A first pass collects, per file name, every
 * double-quoted id value; a second pass reads every href value, skips http and https ones, splits
 * it at the first '#', and checks that the file part names a scanned page and that the fragment is
 * one of that page's ids. The result lists one "page: href" text per broken link, grouped by page.
 */
#include "e2e/link_check_support.h"

#include <map>
#include <set>

#include "test_support/test_text.h"

namespace fs = std::filesystem;

namespace {

bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t skip_space(const std::string& text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
    ++at;
  }
  return at;
}

// Calls `visit` with the value of every attribute `name = "value"` whose name
// starts a word (so "hidden" does not hold an "id" attribute).
template <class Visit>
void for_each_attribute(const std::string& text, const std::string& name, Visit visit) {
  // Setting at to the closing quote makes the next search start after the value, so a name inside
  // a value is not read as an attribute.
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    if (at > 0 && is_word_byte(text[at - 1])) continue;
    std::size_t p = skip_space(text, at + name.size());
    // Spaces are allowed on both sides of '=', as in id = "here"; single-quoted and unquoted
    // values are skipped.
    if (p >= text.size() || text[p] != '=') continue;
    p = skip_space(text, p + 1);
    if (p >= text.size() || text[p] != '"') continue;
    std::size_t close = text.find('"', p + 1);
    // An unclosed quote ends the scan of this page.
    if (close == std::string::npos) return;
    visit(text.substr(p + 1, close - p - 1));
    at = close;
  }
}

// Only these two schemes count as remote; any other href is checked as a file of the folder.
bool is_remote(const std::string& href) {
  return href.rfind("http://", 0) == 0 || href.rfind("https://", 0) == 0;
}

std::vector<fs::path> pages_of(const fs::path& folder) {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".htm") pages.push_back(entry.path());
  }
  return pages;
}

}  // namespace

std::vector<std::string> broken_links(const fs::path& folder) {
  // Two passes, one page in memory at a time: the ids of every page, then the
  // links of every page checked against them.
  std::map<std::string, std::set<std::string>> ids_by_page;
  std::vector<fs::path> pages = pages_of(folder);
  for (const auto& page : pages) {
    auto& ids = ids_by_page[page.filename().string()];
    for_each_attribute(file_bytes(page), "id", [&](std::string id) { ids.insert(std::move(id)); });
  }
  std::map<std::string, std::vector<std::string>> broken_by_page;
  for (const auto& page : pages) {
    std::string name = page.filename().string();
    for_each_attribute(file_bytes(page), "href", [&](const std::string& href) {
      if (is_remote(href)) return;
      std::size_t hash = href.find('#');
      std::string target = href.substr(0, hash);
      // An empty file part is the page itself: on a.htm, "#here" looks up a.htm's ids, while
      // "b.htm#y" needs b.htm to hold id "y". A link with no '#' only needs the file to exist.
      auto found = ids_by_page.find(target.empty() ? name : target);
      bool ok = found != ids_by_page.end() &&
                (hash == std::string::npos || found->second.count(href.substr(hash + 1)) > 0);
      if (!ok) broken_by_page[name].push_back(name + ": " + href);
    });
  }
  std::vector<std::string> broken;
  // The map is ordered by page name, so the result is sorted by page, and each page's links stay
  // in the order they appear.
  for (auto& [name, links] : broken_by_page) broken.insert(broken.end(), links.begin(), links.end());
  return broken;
}
