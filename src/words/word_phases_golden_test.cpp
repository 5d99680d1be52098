// The four word-extraction phases on the inputs of the golden runs: the word
// ids and per-group counts must be those of the expected index pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "files/record_file.h"
#include "files/text.h"
#include "html/promotional_page_text.h"
#include "test_support/word_fixture.h"
#include "words/page_groups.h"
#include "words/page_lists.h"
#include "words/page_preparation.h"
#include "words/word_extraction.h"
#include "words/word_id_lists.h"
#include "words/word_ids.h"
#include "worklists/word_list_records.h"

namespace {

namespace fs = std::filesystem;

// One word as an index page shows it, stored in an IdTable under its word id; two entries are
// equal only when both the lower-cased text and every per-group count agree.
struct WordEntry {
  std::string lw;
  std::map<int, int> counts;  // group -> occurrences (-1: not shown)
  bool operator==(const WordEntry& other) const { return lw == other.lw && counts == other.counts; }
};
using IdTable = std::map<std::string, WordEntry>;

// Lets gtest print an entry when a comparison fails, e.g. "hello g1:3 g2:-1".
void PrintTo(const WordEntry& entry, std::ostream* out) {
  *out << entry.lw;
  for (const auto& [g, count] : entry.counts) *out << " g" << g << ":" << count;
}

std::vector<std::string> file_lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Drops the carriage return of a CRLF line end, so files read the same whatever their line
    // ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The staged folder: the promotional page and one converted page per input.
void stage_inputs(WordFixture& f, const fs::path& txt_in) {
  f.write_lines("htm_in/f_promote.htm", promotional_page_lines("UTF-8"));
  for (const auto& entry : fs::directory_iterator(txt_in)) {
    std::string stem = entry.path().stem().string();
    // Each non-alphanumeric byte becomes '_', e.g. stem "a-b" gives "a_b.htm"; the cast keeps
    // std::isalnum defined for bytes above 127.
    for (char& c : stem) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    std::vector<std::string> page = {
        "<HTML>",
        "<head>",
        "<meta http-equiv=\"content-type\"  content=\"text/HTML; charset=utf-8\">",
        "<title>",
        "htm_wrk\\" + stem + ".htm",
        "</title>",
        "</head>",
        "<body>",
        "<pre>"};
    // Each input line goes into the <pre> block, right-trimmed by rtrim_blanks.
    for (const auto& line : file_lines(entry.path())) page.emplace_back(rtrim_blanks(line));
    for (const char* closing : {"</pre>", "</body>", "</html>"}) page.emplace_back(closing);
    f.write_lines("htm_in/" + stem + ".htm", page);
  }
}

// Words of the expected index page: each word line followed by one link line
// per group that holds it.
IdTable expected_words(const fs::path& index_page) {
  // Capture 1 is the group number from i_<n>.htm, capture 2 the word id, and capture 4 the count,
  // which is present only when the link text carries ",&nbsp;&nbsp;<count>".
  static const std::regex link(
      R"re(&nbsp;&nbsp;<a href="i_(\d+)\.htm#(id\d{8})" id="id\d{8}">\(i_\d+(,&nbsp;&nbsp;(\d+))?\)</a>)re");
  IdTable table;
  std::string word;
  for (const auto& line : file_lines(index_page)) {
    std::smatch m;
    // Any line that is not a link is taken as the current word, so the links that follow belong to
    // the last non-link line before them.
    if (!std::regex_match(line, m, link)) {
      word = line;
      continue;
    }
    WordEntry& entry = table[m[2]];
    entry.lw = lower_ascii(word);
    // For example, href "i_2.htm#id00000004" with text "(i_2,&nbsp;&nbsp;3)" sets counts[2] = 3
    // under id00000004; without the count part it sets -1.
    entry.counts[std::stoi(m[1])] = m[4].matched ? std::stoi(m[4]) : -1;
  }
  return table;
}

// The same from the run's words with their groups, leaving out the counts
// the expected page does not show.
IdTable built_words(const WordLists& lists, const IdTable& expected) {
  IdTable table;
  RecordReader<WordGroupRecord> words(lists.folder(), lists.word_groups());
  while (const WordGroupRecord* r = words.next()) {
    WordEntry& entry = table[lists.catalog.ids[r->word]];
    entry.lw = lower_ascii(lists.catalog.words[r->word]);
    // Adds rather than assigns, so records that share an id and a group are summed.
    entry.counts[static_cast<int>(r->group)] += static_cast<int>(r->records);
  }
  // A count the expected page hides becomes -1 here too; ids or groups the page lacks keep their
  // counts and make the comparison fail.
  for (auto& [id, entry] : table) {
    auto found = expected.find(id);
    if (found == expected.end()) continue;
    for (auto& [g, count] : entry.counts) {
      auto shown = found->second.counts.find(g);
      if (shown != found->second.counts.end() && shown->second == -1) count = -1;
    }
  }
  return table;
}

// Every list of the word phases, one after the other.
void write_all_lists(WordLists& lists, WordStore& store, const PageGroups& groups) {
  start_word_lists(lists, store, groups);
  write_page_lists(lists, store);
  write_word_lists(lists, store, groups);
}

class WordPhasesGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WordPhasesGoldenTest, IdsAndCountsMatchTheIndexPage) {
  fs::path golden = fs::path(GOLDEN_ROOT) / GetParam();
  WordFixture f;
  stage_inputs(f, golden / "txt_in");
  ::Run run;
  run.input_count = static_cast<int>(
      std::distance(fs::directory_iterator(golden / "txt_in"), fs::directory_iterator()));
  // The store is sized from run.occurrence_budget as it stands after prepare_pages; ids are given
  // after extraction, and the groups are formed from that store before any list is written.
  prepare_pages(run, f.console, f.shell);
  WordStore store(f.folder, run.occurrence_budget);
  extract_words(f.shell, store);
  give_word_ids(store);
  WordLists lists(f.folder);
  write_all_lists(lists, store, form_page_groups(run, f.folder, store));

  IdTable expected = expected_words(golden / "expected" / "htm_out" / "index.htm");
  // Two empty tables would compare equal, so an index page that yields no word must fail here.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(built_words(lists, expected), expected);
  // One input gives one group; a run with more inputs expects two.
  EXPECT_EQ(run.group_count, run.input_count == 1 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(GoldenRuns, WordPhasesGoldenTest,
                         ::testing::Values("single-file", "three-files-two-groups",
                                           "long-lines-comma-target"));

TEST(WordPhasesGoldenTest, NextPageCrossesGroups) {
  fs::path golden = fs::path(GOLDEN_ROOT) / "three-files-two-groups";
  WordFixture f;
  stage_inputs(f, golden / "txt_in");
  ::Run run;
  run.input_count = 3;
  prepare_pages(run, f.console, f.shell);
  WordStore store(f.folder, run.occurrence_budget);
  extract_words(f.shell, store);
  give_word_ids(store);
  WordLists lists(f.folder);
  write_all_lists(lists, store, form_page_groups(run, f.folder, store));

  // "shared" stands on page 3 (group 1) and page 4 (group 2).
  std::vector<std::string> shared;
  // Reads the page-order list of each page of group 1 and keeps the next-page name of every record
  // of the cased word "shared".
  for (std::uint32_t page : lists.pages_of(1)) {
    RecordReader<PageOrderRecord> records(lists.folder(), lists.by_page(page));
    while (const PageOrderRecord* r = records.next()) {
      if (lists.catalog.words[r->word] == "shared") {
        shared.push_back(lists.catalog.pages[r->next_page]);
      }
    }
  }
  // A single record whose next page lies in group 2 shows that the next-page link runs past the
  // end of its group.
  EXPECT_EQ(shared, (std::vector<std::string>{"page_04.htm"}));
}

}  // namespace
