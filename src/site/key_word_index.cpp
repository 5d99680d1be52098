#include "site/key_word_index.h"

#include "files/record_file.h"
#include "site/site_blocks.h"
#include "site/web_search_link.h"
#include "worklists/word_list_records.h"

namespace {

constexpr int entries_between_promotions = 101;

// A word's records on one page; the first record supplies the word and the
// occurrence number.
struct WordRun {
  std::string id;
  std::string page;
  std::string word;
  std::string occurrence;
  long long count = 0;
};

WordRun word_run_of(const PageRunRecord& record, const WordCatalog& catalog) {
  return {catalog.ids[record.word], catalog.pages[record.page], catalog.words[record.word],
          std::to_string(record.number), record.records};
}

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

}  // namespace

std::string key_word_index_name(int group) { return "i_" + std::to_string(group) + ".htm"; }

void write_key_word_index_head(LineWriter& out, const Run& run, const Clock& clock) {
  write_page_head(out, run, key_words_title);
  write_promotional_block(out);
  write_info_block(out, clock);
  out.write("<br><br>");
}

void write_key_word_index_entries(LineWriter& out, const Run& run, const WordLists& lists,
                                  int group, int& entry_counter) {
  out.write("<a href=\"files_list.htm\"> Content </a><br>");
  out.write("<br>");
  const std::string group_text = std::to_string(group);
  RecordReader<PageRunRecord> reader(lists.folder(), lists.by_word(group));
  WordRun open_run;
  while (const PageRunRecord* record = reader.next()) {
    if (open_run.count > 0) {
      write_in_loop_entry(out, run, open_run, group_text);
      if (++entry_counter >= entries_between_promotions) {
        write_promotional_block(out);
        entry_counter = 0;
      }
    }
    open_run = word_run_of(*record, lists.catalog);
  }
  out.write(entry_head(open_run) + "<br>");
  out.write("</body>");
  out.write("</html>");
}
