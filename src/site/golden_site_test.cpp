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

#include "files/text.h"
#include "site/all_words_page.h"
#include "site/group_site_pages.h"
#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"
#include "test_support/zero_clock.h"

namespace fs = std::filesystem;

namespace {

std::string quoted(std::initializer_list<std::string> fields) {
  std::string line;
  for (const auto& field : fields) line += (line.empty() ? "\"" : ",\"") + field + "\"";
  return line;
}

struct Occurrence {
  std::string page, line, pos, word, id, number;
};

class GoldenLists {
 public:
  explicit GoldenLists(const fs::path& htm_out) : htm_out_(htm_out) {
    read_occurrence_pages();
    for (int group = 1; fs::exists(htm_out / ("s_" + std::to_string(group) + ".htm")); ++group) {
      groups_.push_back(read_search_page(group));
    }
  }

  int group_count() const { return static_cast<int>(groups_.size()); }

  void write_to(const TempFolder& temp) const {
    std::vector<std::string> all;
    std::set<std::string> pages;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      std::string reading, by_id_lines;
      std::vector<std::string> by_id;
      for (const auto& o : groups_[g]) {
        reading += quoted({o.page, o.line, o.pos, o.word, o.id, o.number}) + "\r\n";
        by_id.push_back(quoted({o.id, o.page, o.line, o.pos, o.word, o.id, o.number}));
        all.push_back(quoted({o.id, right_align(std::to_string(g + 1), 5), o.page, o.line, o.pos,
                              o.word, o.number}));
        pages.insert(o.page);
      }
      std::sort(by_id.begin(), by_id.end());
      for (const auto& line : by_id) by_id_lines += line + "\r\n";
      const std::string n = std::to_string(g + 1);
      temp.write("wrd_12_" + n + ".txt", reading);
      temp.write("wrd_14_" + n + ".txt", by_id_lines);
    }
    std::sort(all.begin(), all.end());
    std::string sorted, page_list;
    for (const auto& line : all) sorted += line + "\r\n";
    for (const auto& page : pages) page_list += page + "\r\n";
    temp.write("wrd_16.txt", sorted);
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
        page_of_[(*it)[1]] = name;
      }
    }
  }

  std::vector<Occurrence> read_search_page(int group) const {
    const std::regex piece(
        R"re(<span id="(id\d{8})_(\d+)">(?:<a href="[^"]*">(.*?)</a></span>|(.*?) &nbsp </span>&nbsp <a href="[^"]*">.*?</a></span>))re");
    std::vector<Occurrence> list;
    int line_number = 0;
    std::string text = file_bytes(htm_out_ / ("s_" + std::to_string(group) + ".htm"));
    for (const std::string& line : crlf_lines(text)) {
      if (!contains(line, "<span id=\"")) continue;
      ++line_number;
      int position = 0;
      for (std::sregex_iterator it(line.begin(), line.end(), piece), end; it != end; ++it) {
        const auto& m = *it;
        std::string id = m[1], number = m[2];
        list.push_back({page_of_.at(id + "_" + number),
                        right_align(std::to_string(line_number), 10),
                        right_align(std::to_string(++position), 6),
                        m[3].matched ? m[3].str() : m[4].str(), id, number});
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
  lists.write_to(f.temp);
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
    write_group_site_pages(run, state, f.folder, clock, group);
    pages.push_back("i_" + std::to_string(group) + ".htm");
    pages.push_back("s_" + std::to_string(group) + ".htm");
  }
  write_all_words_page(run, f.folder, clock);
  for (const auto& page : pages) {
    std::vector<std::string> expected = crlf_lines(file_bytes(htm_out / page));
    std::vector<std::string> written = f.lines(page);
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
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
