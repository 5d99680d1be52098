#include "site/all_words_page.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "site/site_blocks.h"
#include "site/word_counts.h"
#include "worklists/word_list_records.h"
#include "worklists/work_names.h"

namespace {

// One word in one group: consecutive records with equal id and group field.
struct Pair {
  std::string id;
  std::string group_field;
};

std::string group_number(const Pair& pair) {
  std::string_view number = trim_blanks(pair.group_field);
  return number.empty() ? "0" : std::string(number);
}

std::string link_line(const Pair& pair, const std::string& label) {
  const std::string group = group_number(pair);
  return "&nbsp;&nbsp;<a href=\"i_" + group + ".htm#" + pair.id + "\" id=\"" + pair.id + "\">(i_" +
         group + label + ")</a>";
}

// Writes the words and their link lines as the records come in: a pair's
// line when the pair ends, the word when a new word begins.
class PairLines {
 public:
  PairLines(LineWriter& out, GroupWordCounts& counts) : out_(out), counts_(counts) {}

  void add(std::string_view id, std::string_view group_field, std::string_view word) {
    if (!started_) {
      start(id, group_field, word);
      return;
    }
    if (id == pair_.id && group_field == pair_.group_field) {
      ++records_;
      return;
    }
    long long count = counts_.count(group_number(pair_), records_);
    out_.write(link_line(pair_, ",&nbsp;&nbsp;" + std::to_string(count)));
    if (id != pair_.id) out_.write("<br>");
    start(id, group_field, word);
  }

  // The last pair's line, without a count.
  void finish() { out_.write(link_line(pair_, "")); }

 private:
  // A record that opens a new word also writes the word.
  void start(std::string_view id, std::string_view group_field, std::string_view word) {
    if (!started_ || id != pair_.id) out_.write(word);
    started_ = true;
    pair_ = {std::string(id), std::string(group_field)};
    records_ = 1;
  }

  LineWriter& out_;
  GroupWordCounts& counts_;
  Pair pair_;
  long long records_ = 0;  // of the current pair
  bool started_ = false;
};

void write_page_top(LineWriter& out, const Run& run, const Clock& clock) {
  write_page_head(out, run, key_words_title);
  write_info_block(out, clock);
  out.write("<br><br>");
  out.write("Use a combination of two keys (CTRL + F) to search.");
  out.write("<br><br>");
}

}  // namespace

long long write_all_words_page(const Run& run, ProgramFolder& folder, const Clock& clock) {
  long long records = 0;
  LineWriter out(folder, "index.htm");
  write_page_top(out, run, clock);
  GroupWordCounts counts(folder);
  PairLines pairs(out, counts);
  LineReader reader(folder, all_by_id_list_name);
  std::vector<std::string_view> fields;
  for (std::string line; reader.next(line);) {
    RunWideRecord record = read_run_wide_record(line, fields);
    ++records;
    pairs.add(record.id, record.group, record.word);
  }
  pairs.finish();
  out.write("</body>");
  out.write("</html>");
  counts.write_count_files(folder);
  return records;
}
