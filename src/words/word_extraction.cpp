#include "words/word_extraction.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "words/cut_queue.h"
#include "words/line_counts.h"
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

// The words a batch holds before it is handed on.
constexpr std::size_t words_per_batch = 8192;

// Gathers the words of one page's lines into batches and hands each on when
// it is full; a long line goes on in pieces, each batch holding the next part.
class Batcher : public WordSink {
 public:
  explicit Batcher(CutQueue& queue) : queue_(queue) {}

  void start_page(std::uint32_t page) { batch_ = CutLines{page, {}, {}}; }
  void start_line(std::uint32_t number) { line_ = number; }

  void take(const Word& word) override {
    if (batch_.lines.empty() || batch_.lines.back().number != line_) {
      batch_.lines.push_back({line_, 0});
    }
    ++batch_.lines.back().words;
    batch_.words.push_back(word);
    if (batch_.words.size() >= words_per_batch) hand_on();
  }

  // Hands on what is gathered; false once the taking side wants no more.
  bool hand_on() {
    if (!batch_.lines.empty() && !queue_.push(std::move(batch_))) wanted_ = false;
    batch_ = CutLines{batch_.page, {}, {}};
    return wanted_;
  }
  bool wanted() const { return wanted_; }

 private:
  CutQueue& queue_;
  CutLines batch_;
  std::uint32_t line_ = 0;
  bool wanted_ = true;
};

// Reads and cuts every page, in page order, handing the lines that hold words
// on in batches, and tells which pages have a plain body. Runs on a thread of
// its own; the counting thread reads `plain_bodies` once this one is done.
void cut_pages(const std::vector<std::string>& pages, std::vector<bool>& plain_bodies,
               ProgramFolder& folder, CutQueue& queue) {
  Tokenizer tokenizer;
  Batcher batcher(queue);
  for (std::uint32_t page = 0; page < pages.size(); ++page) {
    LineReader source(folder, pages[page]);
    tokenizer.start_page();
    batcher.start_page(page);
    PlainBodyCheck body;
    std::uint32_t line_number = 0;
    for (std::string line; source.next(line) && batcher.wanted();) {
      batcher.start_line(++line_number);
      body.take(line);
      tokenizer.cut_line(line, batcher);
    }
    plain_bodies[page] = body.plain();
    if (!batcher.hand_on()) return;
  }
  queue.close();
}

// Puts the words of each line into the store; they come in position order.
class LineAdder {
 public:
  explicit LineAdder(WordStore& store) : store_(store), counts_(store) {}

  void add(const CutLines& batch) {
    std::size_t first = 0;
    for (const CutLines::Line& line : batch.lines) {
      add_line(batch, line.number, first, first + line.words);
      first += line.words;
    }
  }

  void finish() {
    counts_.finish();
    store_.found.finish();
  }

 private:
  void add_line(const CutLines& batch, std::uint32_t line_number, std::size_t first,
                std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
      const Word& word = batch.words[i];
      std::uint32_t index = 0;
      if (!store_.words.add(word.text, batch.page, index)) continue;
      if (store_.pages_with_words.empty() || store_.pages_with_words.back() != batch.page) {
        store_.pages_with_words.push_back(batch.page);
      }
      const FoundWord found{batch.page, line_number, static_cast<std::uint32_t>(word.start), index};
      store_.found.add(found);
      counts_.add(found);
    }
  }

  WordStore& store_;
  LineCounts counts_;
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
  auto cutting = std::async(std::launch::async,
                            [&] { cut_pages(store.pages, store.plain_bodies, folder, queue); });
  // Should the counting stop early, the cutting thread stops too.
  struct Abandon {
    CutQueue& queue;
    ~Abandon() { queue.abandon(); }
  } abandon{queue};
  LineAdder adder(store);
  while (std::optional<CutLines> batch = queue.pop()) adder.add(*batch);
  cutting.get();
  adder.finish();
}
