#include "words/group_page_bytes.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The heads: page head, promotional and info blocks, clock lines and content
// link of the key-word index; page head and highlight script of the search page.
constexpr std::uint64_t key_word_index_head = 2048;
constexpr std::uint64_t search_head = 1024;
// A word id ("id" + 8 digits), a line end.
constexpr std::uint64_t id_bytes = 10;
constexpr std::uint64_t line_end = 2;
// "http://www.google.com/search?q=" and " site:".
constexpr std::uint64_t search_url_prefix = 31;
constexpr std::uint64_t site_phrase = 6;
// The promotional block (at most) shared by the 101 entries it follows.
constexpr std::uint64_t promotional_share = 1100 / 101 + 1;

std::uint64_t digits(std::uint64_t value) {
  std::uint64_t count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// Bytes of `text` in a search URL: % # & + " < > take three bytes each.
std::uint64_t url_bytes(std::string_view text) {
  std::uint64_t bytes = text.size();
  for (char c : text) {
    if (std::string_view("%#&+\"<>").find(c) != std::string_view::npos) bytes += 2;
  }
  return bytes;
}

// Bytes of `text` as link text: & < > " written as entities (at most 6 bytes).
std::uint64_t link_text_bytes(std::string_view text) {
  std::uint64_t bytes = text.size();
  for (char c : text) {
    if (std::string_view("&<>\"").find(c) != std::string_view::npos) bytes += 5;
  }
  return bytes;
}

// One web-search link line narrowed to `address`, without its phrase.
std::uint64_t narrowed_search_line(std::string_view address) {
  // "&nbsp <a href=\"" URL "\"> " TEXT "</a>"
  return 15 + search_url_prefix + site_phrase + url_bytes(address) + 3 + link_text_bytes(address) +
         4 + line_end;
}

struct Widths {
  std::uint64_t count;  // a word's count on a page
  std::uint64_t group;
  std::uint64_t page;  // a page name
};

// Fixed bytes of the search page per occurrence (without the word and its
// occurrence number).
std::uint64_t per_occurrence(const Widths& w) {
  // " <span id=\"" ID "_" N "\"><a href=\"i_" G ".htm#" ID "\">" WORD "</a></span>"
  return 1 + 10 + id_bytes + 1 + 2 + 11 + w.group + 5 + id_bytes + 2 + 11;
}

// Fixed bytes of the search page per text line: its break, the head piece's
// extra (with the head word counted apart), its share of the block breaks
// (at most one per 100 of the at most 7 lines it takes) and the footer
// without its phrases.
std::uint64_t per_line(const Run& run, const Widths& w) {
  std::uint64_t bytes = 4 + line_end + 20 + 1;
  bytes += 11 + w.group + 5 + id_bytes + 4 + w.group + 4 + line_end;  // i_G link
  bytes += 25 + id_bytes + 11 + line_end;                             // index link
  bytes += 30 + w.page + 12 + w.page + 5 + line_end;                  // content link
  for (const std::string* address : {&run.target_address, &run.site_address}) {
    if (!address->empty()) bytes += narrowed_search_line(*address);
  }
  bytes += 15 + search_url_prefix + 18 + line_end;  // web_search link
  return bytes + 8 + line_end;                      // "<br><br>"
}

// Fixed bytes of the key-word index per word of a page (without the word, its
// first occurrence number and its count), with its share of the block breaks
// (at most one per 100 of its at most 6 lines).
std::uint64_t per_entry(const Run& run, const Widths& w) {
  std::uint64_t bytes = 4 + line_end + 1 + promotional_share;
  bytes += 9 + w.page + 1 + id_bytes + 6 + id_bytes + 2 + 24 + w.page + 2 + w.count + 1 +
           line_end;                                                      // the word's line
  bytes += 23 + w.group + 5 + id_bytes + 1 + 4 + w.group + 4 + line_end;  // s_G
  bytes += 31 + id_bytes + 12 + line_end;                                 // index
  bytes += 36 + w.page + 15 + line_end;                                   // content
  if (!run.site_address.empty()) {
    // "&nbsp;&nbsp; <a href=\"" URL "\"> " TEXT "</a>", the word counted apart
    bytes += 22 + search_url_prefix + site_phrase + url_bytes(run.site_address) + 3 +
             link_text_bytes(run.site_address) + 4 + line_end;
  }
  return bytes;
}

// The words of one text line as its web searches take them: the whole
// phrase, or for a line of more than 28 words at most 28 of them.
class LinePhrase {
 public:
  void add(std::uint64_t url) {
    bytes_ += url + 1;
    longest_ = std::max(longest_, url + 1);
    ++words_;
  }
  std::uint64_t bytes() const { return words_ <= 28 ? bytes_ : std::min(bytes_, 28 * longest_); }
  void clear() { *this = LinePhrase(); }

 private:
  std::uint64_t bytes_ = 0;
  std::uint64_t longest_ = 0;
  std::uint64_t words_ = 0;
};

}  // namespace

GroupPageBytes group_page_head_bytes() { return {key_word_index_head, search_head}; }

std::vector<GroupPageBytes> bytes_per_page(const Run& run, const WordStore& store) {
  const WordTable& words = store.words;
  std::uint64_t most_records = 0;
  for (std::uint32_t word = 0; word < words.cased_words(); ++word) {
    most_records = std::max(most_records, words.lower_of(word).records);
  }
  const Widths widths{digits(most_records), digits(store.pages.size() + 1),
                      store.pages.empty() ? 0 : store.pages.front().size()};
  const std::uint64_t occurrence_bytes = per_occurrence(widths);
  const std::uint64_t line_bytes = per_line(run, widths);
  const std::uint64_t entry_bytes = per_entry(run, widths);
  const std::uint64_t searches = 1 + !run.target_address.empty() + !run.site_address.empty();
  const bool site_search = !run.site_address.empty();

  std::vector<std::uint64_t> url_of(words.cased_words());
  for (std::uint32_t word = 0; word < words.cased_words(); ++word) {
    url_of[word] = url_bytes(words.word(word));
  }
  constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
  // Per lower-cased word: the page of its last record and its records so far,
  // whose count is the occurrence number of the next (the numbers of a line
  // are those of the same words in any order).
  std::vector<std::uint32_t> last_page_of(words.distinct_words(), none);
  std::vector<std::uint32_t> numbered(words.distinct_words(), 0);
  std::vector<GroupPageBytes> bytes(store.pages.size());
  std::uint32_t page = none;
  std::uint32_t line = 0;
  LinePhrase phrase;
  auto end_line = [&] {
    if (page != none) bytes[page].search += searches * phrase.bytes();
    phrase.clear();
  };
  store.found.for_each([&](const FoundWord& found) {
    const std::uint64_t word = words.word(found.word).size();
    const std::uint64_t url = url_of[found.word];
    const std::uint32_t lower = words.lower_index(found.word);
    const std::uint64_t number = digits(++numbered[lower]);
    GroupPageBytes& added = bytes[found.page];
    if (found.page != page || found.line != line) {
      end_line();
      added.search += line_bytes + word;
    }
    page = found.page;
    line = found.line;
    added.search += occurrence_bytes + number + word;
    phrase.add(url);
    if (last_page_of[lower] == found.page) return;
    last_page_of[lower] = found.page;
    added.key_word_index += entry_bytes + number + word + (site_search ? url : 0);
  });
  end_line();
  return bytes;
}
