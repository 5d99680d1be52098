#include "site/key_word_index.h"

#include <vector>

#include "site/site_blocks.h"
#include "site/web_search_link.h"
#include "worklists/word_list_records.h"
#include "worklists/work_names.h"

namespace {

constexpr int entries_between_promotions = 101;

// Consecutive records of one word id on one page; the first record supplies
// the word and the occurrence number.
struct WordRun {
  std::string id;
  std::string page;
  std::string word;
  std::string occurrence;
  long long count = 0;
};

std::string entry_head(const WordRun& run) {
  return "<a href=\"" + run.page + "#" + run.id + "\" id=\"" + run.id + "\">" + run.word +
         "</a>&nbsp;&nbsp;&nbsp; (" + run.page + ", " + std::to_string(run.count) + ")";
}

void write_in_loop_entry(LineWriter& out, const Run& run, const WordRun& word_run,
                         const std::string& group) {
  out.write("<br>");
  out.write(entry_head(word_run));
  out.write("&nbsp;&nbsp;<a href=\"s_" + group + ".htm#" + word_run.id + "_" + word_run.occurrence +
            "\">s_" + group + "</a>");
  out.write("&nbsp;&nbsp;<a href=\"index.htm#" + word_run.id + "\"> index</a>");
  out.write("&nbsp;&nbsp;<a href=\"files_list.htm#" + word_run.page + "\"> Content </a>");
  if (run.site_address.empty()) return;
  out.write("&nbsp;&nbsp; <a href=\"" + web_search_url(word_run.word, run.site_address) +
            "\"> " + link_text(run.site_address) + "</a>");
}

void start_run(WordRun& word_run, const IdOrderRecord& record) {
  word_run.id = record.id;
  word_run.page = record.page;
  word_run.word = record.word;
  word_run.occurrence = record.number;
  word_run.count = 1;
}

}  // namespace

std::string key_word_index_name(int group) { return "i_" + std::to_string(group) + ".htm"; }

void write_key_word_index_head(LineWriter& out, const Run& run, const Clock& clock) {
  write_page_head(out, run, key_words_title);
  write_promotional_block(out);
  write_info_block(out, clock);
  out.write("<br><br>");
}

void write_key_word_index_entries(LineWriter& out, const Run& run, const ProgramFolder& folder,
                                  int group, int& entry_counter) {
  out.write("<a href=\"files_list.htm\"> Content </a><br>");
  out.write("<br>");
  const std::string group_text = std::to_string(group);
  LineReader reader(folder, by_id_list_name(group));
  WordRun open_run;
  std::vector<std::string_view> fields;
  for (std::string line; reader.next(line);) {
    IdOrderRecord record = read_id_order_record(line, fields);
    if (open_run.count > 0 && record.id == open_run.id && record.page == open_run.page) {
      ++open_run.count;
      continue;
    }
    if (open_run.count > 0) {
      write_in_loop_entry(out, run, open_run, group_text);
      if (++entry_counter >= entries_between_promotions) {
        write_promotional_block(out);
        entry_counter = 0;
      }
    }
    start_run(open_run, record);
  }
  out.write(entry_head(open_run) + "<br>");
  out.write("</body>");
  out.write("</html>");
}
