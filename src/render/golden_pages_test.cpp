// Rebuilds the renderer's inputs (prepared pages, occurrence lists, sorted
// page list) from the rendered pages of the recorded whole runs, renders them
// again and expects the very same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "files/program_folder.h"
#include "files/text.h"
#include "render/page_renderer.h"
#include "test_support/temp_folder.h"
#include "test_support/test_text.h"
#include "test_support/typed_lists.h"
#include "worklists/prepared_lines.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct RebuiltPage {
  Lines prepared;
  std::vector<NamedOccurrence> records;  // in document order
  int group = 0;
  bool plain_body = false;
  std::string title;
};

std::string unescaped(std::string text) {
  for (auto [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::string_view(entity).size(), c);
    }
  }
  return text;
}

// Gives the head's title back its own tags, piece by piece of the rendered
// lines: "<title>" + title + "</title><span hidden>" ... "</span>" becomes
// "<title>" ... "</title>"; keeps the title.
class TitleRestorer {
 public:
  std::string piece(std::string line) {
    static const std::regex title_tags(R"re(<title>([^<]*)</title><span hidden>)re");
    std::size_t from = 0;
    std::smatch m;
    if (!open_ && title_.empty() && std::regex_search(line, m, title_tags)) {
      title_ = unescaped(m[1]);
      line.replace(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)),
                   "<title>");
      from = static_cast<std::size_t>(m.position(0)) + 7;
      open_ = true;
    }
    const std::size_t end = line.find("</span>", from);
    if (open_ && end != std::string::npos) {
      line.replace(end, 7, "</title>");
      open_ = false;
    }
    return line;
  }
  const std::string& title() const { return title_; }

 private:
  bool open_ = false;
  std::string title_;
};

// Skips a link list starting at lines[i]; takes its occurrence number, next
// page and group. Leaves i at the anchor line.
void read_link_list(const Lines& lines, std::size_t& i, std::string& number, std::string& next,
                    int& group) {
  static const std::regex jump(R"re(\((\d+)\)\(.*)re");
  static const std::regex index(R"re(<a href="i_(\d+)\.htm#.*)re");
  static const std::regex next_page(R"re(<a href="([^#]*)#id\d+">&gt;&gt;\)</a></span>)re");
  std::smatch m;
  for (++i; !starts_with(lines[i], "<span id="); ++i) {
    if (std::regex_match(lines[i], m, jump)) number = m[1];
    if (std::regex_match(lines[i], m, index)) group = std::stoi(m[1]);
    if (std::regex_match(lines[i], m, next_page)) next = m[1];
  }
}

// Undoes the rendering: drops script, navigation and blocks, joins each
// word's pieces back into its line and notes an occurrence record per span.
RebuiltPage unrender(const std::string& page, Lines lines) {
  for (std::string& line : lines) line = without_blocks(line);
  static const std::regex span(
      R"re(<span id="(id\d+)" type = "text/javascript"ondblclick = .*;">(.*)</span>)re");
  static const std::regex link(R"re(<a href="[^"]*"> (Before|Next) </a> ?)re");
  RebuiltPage rebuilt;
  TitleRestorer title;
  Lines& text = rebuilt.prepared;
  std::smatch m;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == R"(<script language="javascript">)") {
      while (lines[i] != "</script>") ++i;
    } else if (lines[i] == R"(<a href="files_list.htm"> Content </a><br>)") {
      while (std::regex_match(text.back(), link)) text.pop_back();
      text.pop_back();
    } else if (std::regex_match(lines[i], m, span)) {
      std::string joined = text.back();
      text.pop_back();
      std::string id = m[1], word = m[2], number = "0", next;
      if (starts_with(lines[i + 1], "<span hidden id="))
        read_link_list(lines, ++i, number, next, rebuilt.group);
      rebuilt.records.push_back({page, static_cast<std::uint32_t>(text.size() + 1),
                                 static_cast<std::uint32_t>(joined.size() + 1), word, id,
                                 static_cast<std::uint32_t>(std::stoul(number)), next});
      text.push_back(joined + word + title.piece(lines[++i]));
    } else {
      text.push_back(title.piece(lines[i]));
    }
  }
  rebuilt.title = title.title();
  PlainBodyCheck body;
  for (const std::string& line : text) body.take(line);
  rebuilt.plain_body = body.plain();
  return rebuilt;
}

// Adds to each record of one page the number of its word's last occurrence
// there (0 for a word without link lists).
void add_last_on_page(std::vector<NamedOccurrence>& records) {
  std::map<std::string, std::uint32_t> last;
  for (const NamedOccurrence& record : records) {
    last[record.id] = std::max(last[record.id], record.number);
  }
  for (NamedOccurrence& record : records) record.last_on_page = last[record.id];
}

void expect_run_renders_again(const std::string& run) {
  const fs::path htm_out = fs::path(GOLDEN_ROOT) / run / "expected" / "htm_out";
  std::map<std::string, std::string> expected;  // page name -> bytes, in name order
  for (const auto& entry : fs::directory_iterator(htm_out)) {
    std::string name = entry.path().filename().string();
    if (starts_with(name, "page_")) expected[name] = file_bytes(entry.path());
  }
  ASSERT_FALSE(expected.empty()) << run;

  TempFolder tmp;
  std::map<int, std::vector<NamedOccurrence>> lists;
  std::map<std::string, RebuiltPage> rebuilt;
  Lines sorted;
  for (const auto& [name, bytes] : expected) {
    RebuiltPage page = unrender(name, crlf_lines(bytes));
    add_last_on_page(page.records);
    rebuilt[name] = page;
    tmp.write(name, crlf_joined(page.prepared));
    auto& list = lists[page.group];
    list.insert(list.end(), page.records.begin(), page.records.end());
    sorted.push_back(name);
  }
  tmp.write("group_page_all_sort.txt", crlf_joined(sorted));
  ProgramFolder folder(tmp.path());
  WordLists word_lists(folder);
  TypedListWriter writer(word_lists);
  for (const auto& [group, list] : lists) writer.by_page(group, list);

  PageNeighbours neighbours(folder, "group_page_all_sort.txt");
  for (std::size_t g = 0; g < word_lists.groups.size(); ++g) {
    for (std::uint32_t page : word_lists.groups[g]) {
      const RebuiltPage& source = rebuilt[word_lists.catalog.pages[page]];
      const RenderSettings settings{
          {"red", "140%", true}, static_cast<int>(g + 1), &source.title, source.plain_body};
      render_page(word_lists, neighbours, settings, page);
    }
  }
  for (const auto& [name, bytes] : expected) {
    std::string rendered = name.substr(0, name.find(".htm")) + "_02.htm";
    EXPECT_EQ(tmp.read(rendered), bytes) << run << " " << name;
  }
}

TEST(GoldenPages, RecordedRunsRenderAgainByteForByte) {
  for (const char* run : {"single-file", "three-files-two-groups", "long-lines-comma-target"}) {
    expect_run_renders_again(run);
  }
}

}  // namespace
