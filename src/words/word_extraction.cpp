#include "words/word_extraction.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "words/cut_queue.h"
#include "words/tokenizer.h"
#include "worklists/prepared_lines.h"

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

// The words a batch holds before it is handed on; a line's words always
// travel together.
constexpr std::size_t words_per_batch = 8192;

// Reads and cuts every page, in page order, handing the lines that hold words
// on in batches, and tells which pages have a plain body. Runs on a thread of
// its own; the counting thread reads `plain_bodies` once this one is done.
void cut_pages(const std::vector<std::string>& pages, std::vector<bool>& plain_bodies,
               ProgramFolder& folder, CutQueue& queue) {
  Tokenizer tokenizer;
  std::vector<Word> words;
  for (std::uint32_t page = 0; page < pages.size(); ++page) {
    LineReader source(folder, pages[page]);
    tokenizer.start_page();
    PlainBodyCheck body;
    CutLines batch{page, {}, {}};
    std::uint32_t line_number = 0;
    for (std::string line; source.next(line);) {
      ++line_number;
      body.take(line);
      if (!tokenizer.cut_line(line, words) || words.empty()) continue;
      batch.lines.push_back({line_number, words.size()});
      std::move(words.begin(), words.end(), std::back_inserter(batch.words));
      if (batch.words.size() < words_per_batch) continue;
      if (!queue.push(std::move(batch))) return;
      batch = CutLines{page, {}, {}};
    }
    plain_bodies[page] = body.plain();
    if (!batch.lines.empty() && !queue.push(std::move(batch))) return;
  }
  queue.close();
}

// Puts the words of each line into the store, each line's in position order.
class LineAdder {
 public:
  explicit LineAdder(WordStore& store) : store_(store) {}

  void add(const CutLines& batch) {
    std::size_t first = 0;
    for (const CutLines::Line& line : batch.lines) {
      add_line(batch, line.number, first, first + line.words);
      first += line.words;
    }
  }

 private:
  void add_line(const CutLines& batch, std::uint32_t line_number, std::size_t first,
                std::size_t end) {
    line_words_.clear();
    for (std::size_t i = first; i < end; ++i) {
      const Word& word = batch.words[i];
      std::uint32_t index = 0;
      if (!store_.words.add(word.text, batch.page, index)) continue;
      line_words_.push_back({batch.page, line_number, static_cast<std::uint32_t>(word.start), index});
    }
    std::sort(line_words_.begin(), line_words_.end(),
              [](const FoundWord& a, const FoundWord& b) { return a.pos < b.pos; });
    if (!line_words_.empty() &&
        (store_.pages_with_words.empty() || store_.pages_with_words.back() != batch.page)) {
      store_.pages_with_words.push_back(batch.page);
    }
    for (const FoundWord& found : line_words_) store_.found.add(found);
  }

  WordStore& store_;
  std::vector<FoundWord> line_words_;
};
}  // namespace

void extract_words(Shell& shell, WordStore& store) {
  ProgramFolder& folder = shell.folder();
  shell.run_command(list_pages_command);
  store.pages = listed_pages(folder);
  store.plain_bodies.assign(store.pages.size(), false);
  // The pages are read and cut on a thread of their own, while this one
  // counts the words cut so far.
  CutQueue queue;
  auto cutting = std::async(std::launch::async, [&] {
    cut_pages(store.pages, store.plain_bodies, folder, queue);
  });
  // Should the counting stop early, the cutting thread stops too.
  struct Abandon {
    CutQueue& queue;
    ~Abandon() { queue.abandon(); }
  } abandon{queue};
  LineAdder adder(store);
  while (std::optional<CutLines> batch = queue.pop()) adder.add(*batch);
  cutting.get();
  store.found.finish();
}
