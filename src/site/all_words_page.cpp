#include "site/all_words_page.h"

#include <string>
#include <vector>

#include "run/line_file.h"
#include "run/quoted_record.h"
#include "run/text.h"
#include "site/record_field.h"
#include "site/site_blocks.h"
#include "site/word_counts.h"

namespace {

const char* const sorted_list = "wrd_16.txt";

// One word in one group: consecutive records with equal id and group field.
struct Pair {
  std::string id;
  std::string group_field;
};

long long count_records(const WorkFolder& folder) {
  long long total = 0;
  LineReader reader(folder, sorted_list);
  for (std::string line; reader.next(line);) ++total;
  return total;
}

std::string group_number(const Pair& pair) {
  std::string_view number = trim_blanks(pair.group_field);
  return number.empty() ? "0" : std::string(number);
}

std::string link_line(const Pair& pair, const std::string& label) {
  const std::string group = group_number(pair);
  return "&nbsp;&nbsp;<a href=\"i_" + group + ".htm#" + pair.id + "\" id=\"" + pair.id +
         "\">(i_" + group + label + ")</a>";
}

void write_page_top(LineWriter& out, const Run& run, const Clock& clock) {
  write_page_head(out, run, key_words_title);
  write_info_block(out, clock);
  out.write("<br><br>");
  out.write("Use a combination of two keys (CTRL + F) to search.");
  out.write("<br><br>");
}

}  // namespace

void write_all_words_page(const Run& run, WorkFolder& folder, Console& console,
                          const Clock& clock) {
  const long long total = count_records(folder);
  console.line("processed 70%");
  LineWriter out(folder, "index.htm");
  write_page_top(out, run, clock);
  GroupWordCounts counts(folder);
  LineReader reader(folder, sorted_list);
  std::vector<std::string_view> fields;
  Pair pair;
  long long number = 0;
  for (std::string line; reader.next(line);) {
    parse_record(line, fields);
    Pair record{std::string(record_field(fields, 0)), std::string(record_field(fields, 1))};
    if (++number == 1) {
      if (total > 2) console.line("processed 80%");
      out.write(record_field(fields, 5));
      pair = record;
      continue;
    }
    if (record.id == pair.id && record.group_field == pair.group_field) continue;
    long long count = counts.count(group_number(pair), pair.id);
    out.write(link_line(pair, ",&nbsp;&nbsp;" + std::to_string(count)));
    if (record.id != pair.id) {
      out.write("<br>");
      out.write(record_field(fields, 5));
    }
    pair = record;
  }
  out.write(link_line(pair, ""));
  out.write("</body>");
  out.write("</html>");
  counts.write_count_files(folder);
}
