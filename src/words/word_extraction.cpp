#include "words/word_extraction.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/quoted_record.h"
#include "files/text.h"
#include "words/tokenizer.h"
#include "worklists/work_names.h"

namespace {
constexpr std::string_view list_pages_command = "dir /b page_*.htm > dir_02.txt";
constexpr std::string_view page_listing = "dir_02.txt";
constexpr std::string_view word_list_name = "wrd_01.txt";
constexpr std::string_view trace_rule = "=================================================";

std::vector<std::string> listed_pages(ProgramFolder& folder) {
  std::vector<std::string> pages;
  LineReader listing(folder, page_listing);
  for (std::string line; listing.next(line);) {
    std::string name = lower_ascii(line);
    if (contains(name, ".htm")) pages.push_back(std::move(name));
  }
  return pages;
}

// Writes the words of one page to the word list and the page's trace file.
class PageCutter {
 public:
  PageCutter(ProgramFolder& folder, LineWriter& word_list)
      : folder_(folder), word_list_(word_list) {}

  void cut(Tokenizer& tokenizer, const std::string& page) {
    LineWriter trace(folder_, trace_file_name(page));
    LineReader source(folder_, page);
    tokenizer.start_page();
    long long line_number = 0;
    for (std::string line; source.next(line);) {
      ++line_number;
      if (!tokenizer.cut_line(line, words_)) continue;
      trace.write(trace_rule);
      trace.write(line);
      std::string line_field = right_align(std::to_string(line_number), 10);
      for (const Word& word : words_) write_word(trace, page, line_field, word);
    }
  }

 private:
  void write_word(LineWriter& trace, const std::string& page, const std::string& line_field,
                  const Word& word) {
    record_.clear();
    append_record(record_, {word.text, page, line_field, right_align(std::to_string(word.start), 6),
                            word.text});
    word_list_.write(record_);
    record_ = console_number(static_cast<long long>(word.scan_position));
    pad_to_print_zone(record_);
    record_ += word.text;
    trace.write(record_);
  }

  ProgramFolder& folder_;
  LineWriter& word_list_;
  std::vector<Word> words_;
  std::string record_;
};
}  // namespace

void extract_words(Progress& progress, Shell& shell) {
  ProgramFolder& folder = shell.folder();
  shell.run_command(list_pages_command);
  std::vector<std::string> pages = listed_pages(folder);
  LineWriter word_list_writer(folder, word_list_name);
  PageCutter cutter(folder, word_list_writer);
  Tokenizer tokenizer;
  const auto page_count = static_cast<long long>(pages.size());
  for (long long k = 0; k < page_count; ++k) {
    cutter.cut(tokenizer, pages[static_cast<std::size_t>(k)]);
    progress.pages_done(k + 1, page_count);
  }
  word_list_writer.close();
}
