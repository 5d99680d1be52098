// Rebuilds the word lists of each golden run from its expected document base
// and checks that the site pages written from them match it byte for byte.
// The lists keep what the pages show (the words in reading order, their ids,
// occurrence numbers, pages and text-line breaks); line and position fields
// are renumbered, which keeps every order the pages depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "files/text.h"
#include "site/all_words_page.h"
#include "site/group_site_pages.h"
#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"
#include "test_support/typed_lists.h"
#include "test_support/zero_clock.h"

namespace fs = std::filesystem;

namespace {

// One occurrence read from an expected search page. `number` is the numeric suffix of its anchor
// id, and `line` and `pos` are renumbered reading positions.
struct Occurrence {
  std::string page;
  std::uint32_t line = 0, pos = 0;
  std::string word, id;
  std::uint32_t number = 0;
};

// Word-id order, then document order.
bool by_word_id(const Occurrence& a, const Occurrence& b) {
  // std::tie compares field by field, so the id decides first and reading order breaks ties.
  return std::tie(a.id, a.page, a.line, a.pos) < std::tie(b.id, b.page, b.line, b.pos);
}

class GoldenLists {
 public:
  explicit GoldenLists(const fs::path& htm_out) : htm_out_(htm_out) {
    read_occurrence_pages();
    // Groups are read from s_1.htm, s_2.htm and onward, up to the first number with no file.
    for (int group = 1; fs::exists(htm_out / ("s_" + std::to_string(group) + ".htm")); ++group) {
      groups_.push_back(read_search_page(group));
    }
  }

  int group_count() const { return static_cast<int>(groups_.size()); }

  // Per group, writes the by-page list in reading order and the by-word runs. A run is a stretch
  // of one id on one page, counted; for example, two occurrences of an id on page_01 become one
  // run with 2 records. It also writes one word-group record per id and group, and finally the
  // sorted set of page names.
  void write_to(const TempFolder& temp, TypedListWriter& lists) const {
    std::vector<NamedWordGroup> word_groups;
    std::set<std::string> pages;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      const auto group = static_cast<std::uint32_t>(g + 1);
      std::vector<NamedOccurrence> reading;
      for (const auto& o : groups_[g]) {
        // The last two fields are left empty and zero.
        reading.push_back({o.page, o.line, o.pos, o.word, o.id, o.number, "", 0});
        pages.insert(o.page);
      }
      lists.by_page(static_cast<int>(group), reading);
      std::vector<Occurrence> by_id = groups_[g];
      std::sort(by_id.begin(), by_id.end(), by_word_id);
      std::vector<NamedPageRun> runs;
      for (const auto& o : by_id) {
        if (!runs.empty() && runs.back().id == o.id && runs.back().page == o.page) {
          ++runs.back().records;
        } else {
          runs.push_back({o.word, o.id, o.page, o.number, 1});
        }
        if (!word_groups.empty() && word_groups.back().id == o.id && word_groups.back().group == group) {
          ++word_groups.back().records;
        } else {
          word_groups.push_back({o.word, o.id, group, 1});
        }
      }
      lists.by_word(static_cast<int>(group), runs);
    }
    // The stable sort orders by id and keeps the groups of one id in ascending order, which is the
    // order of the index page's link lines.
    std::stable_sort(word_groups.begin(), word_groups.end(),
                     [](const NamedWordGroup& a, const NamedWordGroup& b) { return a.id < b.id; });
    lists.word_groups(word_groups);
    std::string page_list;
    // The std::set gives each page name once, in ascending order, each followed by CRLF.
    for (const auto& page : pages) page_list += page + "\r\n";
    temp.write("group_page_all_sort.txt", page_list);
  }

 private:
  // The anchor "<span id="ID_N"></span>" after every occurrence names its page.
  void read_occurrence_pages() {
    const std::regex anchor(R"re(<span id="(id\d{8}_\d+)"></span>)re");
    for (const auto& entry : fs::directory_iterator(htm_out_)) {
      std::string name = entry.path().filename().string();
      if (!starts_with(name, "page_")) continue;
      std::string text = file_bytes(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), anchor), end; it != end; ++it) {
        // Maps each anchor id with its number, such as "id00000001_3", to the page file that holds
        // it.
        page_of_[(*it)[1]] = name;
      }
    }
  }

  std::vector<Occurrence> read_search_page(int group) const {
    // A piece is either a linked word (capture 3) or a word followed by a link (capture 4). Both
    // forms carry the id and the number in captures 1 and 2.
    const std::regex piece(
        R"re(<span id="(id\d{8})_(\d+)">(?:<a href="[^"]*">(.*?)</a></span>|(.*?) &nbsp </span>&nbsp <a href="[^"]*">.*?</a></span>))re");
    std::vector<Occurrence> list;
    int line_number = 0;
    std::string text = file_bytes(htm_out_ / ("s_" + std::to_string(group) + ".htm"));
    for (const std::string& line : crlf_lines(text)) {
      // Only lines with spans are counted, so line numbers advance on those lines alone. Positions
      // restart at 1 on each line.
      if (!contains(line, "<span id=\"")) continue;
      ++line_number;
      int position = 0;
      for (std::sregex_iterator it(line.begin(), line.end(), piece), end; it != end; ++it) {
        const auto& m = *it;
        std::string id = m[1], number = m[2];
        // std::map::at throws for an anchor found on no page, which fails the test.
        list.push_back({page_of_.at(id + "_" + number), static_cast<std::uint32_t>(line_number),
                        static_cast<std::uint32_t>(++position),
                        m[3].matched ? m[3].str() : m[4].str(), id,
                        static_cast<std::uint32_t>(std::stoul(number))});
      }
    }
    return list;
  }

  fs::path htm_out_;
  std::map<std::string, std::string> page_of_;
  std::vector<std::vector<Occurrence>> groups_;
};

struct GoldenRun {
  const char* name;
  const char* target_address;
};

class GoldenSitePages : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenSitePages, MatchTheExpectedDocumentBase) {
  const fs::path htm_out = fs::path(GOLDEN_ROOT) / GetParam().name / "expected" / "htm_out";
  GoldenLists lists(htm_out);
  ASSERT_GT(lists.group_count(), 0);
  ProgramFolderFixture f;
  WordLists word_lists(f.folder);
  TypedListWriter writer(word_lists);
  lists.write_to(f.temp, writer);
  ZeroClock clock;
  ::Run& run = f.run;
  run.site_address = "www.example.com";
  run.target_address = GetParam().target_address;
  run.code_page = "UTF-8";
  run.font_color = "red";
  run.font_size = "140%";
  run.find_word = true;
  run.group_count = lists.group_count();
  SiteState state;
  std::vector<std::string> pages = {"files_list.htm", "index.htm"};
  for (int group = 1; group <= run.group_count; ++group) {
    // The groups are written in ascending order and share one SiteState. The last group also
    // writes files_list.htm.
    write_group_site_pages(run, state, word_lists, clock, group);
    pages.push_back("i_" + std::to_string(group) + ".htm");
    pages.push_back("s_" + std::to_string(group) + ".htm");
  }
  // index.htm is written after all groups, from the run-wide word groups.
  write_all_words_page(run, word_lists, clock);
  for (const auto& page : pages) {
    std::vector<std::string> expected = crlf_lines(file_bytes(htm_out / page));
    std::vector<std::string> written = f.lines(page);
    // Comparing the line counts first, then each line, names the first line that differs. The byte
    // comparison afterwards also covers the line ends.
    ASSERT_EQ(written.size(), expected.size()) << page;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(written[i], expected[i]) << page << " line " << i + 1;
    }
    EXPECT_EQ(f.read(page), file_bytes(htm_out / page)) << page;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GoldenSitePages,
    ::testing::Values(GoldenRun{"single-file", ""}, GoldenRun{"three-files-two-groups", ""},
                      GoldenRun{"long-lines-comma-target", "www.target.example"}),
    [](const auto& test) {
      std::string name = test.param.name;
      // Test parameter names may hold only letters, digits and underscores, so each '-' becomes
      // '_'.
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
