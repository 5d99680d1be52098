#include "words/word_extraction.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "words/tokenizer.h"

namespace {
constexpr std::string_view list_pages_command = "dir /b page_*.htm > dir_02.txt";
constexpr std::string_view page_listing = "dir_02.txt";

// The listed page names, lower-cased. Prepared pages differ only in their
// equally wide numbers, so the listing order is also their byte order.
std::vector<std::string> listed_pages(ProgramFolder& folder) {
  std::vector<std::string> pages;
  LineReader listing(folder, page_listing);
  for (std::string line; listing.next(line);) {
    std::string name = lower_ascii(line);
    if (contains(name, ".htm")) pages.push_back(std::move(name));
  }
  return pages;
}

// Puts the words of one page into the store, each line's in position order.
class PageCutter {
 public:
  explicit PageCutter(WordStore& store) : store_(store) {}

  void cut(Tokenizer& tokenizer, std::uint32_t page, ProgramFolder& folder) {
    LineReader source(folder, store_.pages[page]);
    tokenizer.start_page();
    std::uint32_t line_number = 0;
    for (std::string line; source.next(line);) {
      ++line_number;
      if (tokenizer.cut_line(line, words_)) add_line(page, line_number);
    }
  }

 private:
  void add_line(std::uint32_t page, std::uint32_t line_number) {
    line_words_.clear();
    for (const Word& word : words_) {
      std::uint32_t index = 0;
      if (!store_.words.add(word.text, page, index)) continue;
      line_words_.push_back({page, line_number, static_cast<std::uint32_t>(word.start), index});
    }
    std::sort(line_words_.begin(), line_words_.end(),
              [](const FoundWord& a, const FoundWord& b) { return a.pos < b.pos; });
    if (!line_words_.empty() &&
        (store_.pages_with_words.empty() || store_.pages_with_words.back() != page)) {
      store_.pages_with_words.push_back(page);
    }
    for (const FoundWord& found : line_words_) store_.found.add(found);
  }

  WordStore& store_;
  std::vector<Word> words_;
  std::vector<FoundWord> line_words_;
};
}  // namespace

void extract_words(Shell& shell, WordStore& store) {
  ProgramFolder& folder = shell.folder();
  shell.run_command(list_pages_command);
  store.pages = listed_pages(folder);
  PageCutter cutter(store);
  Tokenizer tokenizer;
  for (std::uint32_t page = 0; page < store.pages.size(); ++page) {
    cutter.cut(tokenizer, page, folder);
  }
  store.found.finish();
}
