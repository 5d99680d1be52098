/*
 * Writes a group's key-word index page in two calls. The head call writes the page head, the
 * promotional block and the info block. The entries call reads the group's by-word list of
 * PageRunRecord and turns each record into a WordRun through the word catalog. The loop holds one
 * run back, so every run but the last becomes an in-loop entry with its links, and the last
 * becomes a head closed by "<br>". The caller owns entry_counter and carries it across groups, and
 * both calls must share the same FlowBlocks.
 */
#include "site/key_word_index.h"

#include "files/record_file.h"
#include "site/site_blocks.h"
#include "site/web_search_link.h"
#include "worklists/word_list_records.h"

namespace {

// A promotional block follows each time this many in-loop entries have been written, and then the
// counter restarts at zero.
constexpr int entries_between_promotions = 101;

// A word's records on one page; the first record supplies the word and the
// occurrence number.
struct WordRun {
  std::string_view id;
  std::string_view page;
  std::string_view word;
  std::string occurrence;
  long long count = 0;
};

// Looks up id, page and word by the record's indices. The occurrence number becomes text that
// serves as the anchor suffix on the search page.
WordRun word_run_of(const PageRunRecord& record, const WordCatalog& catalog) {
  return {catalog.ids[record.word], catalog.pages[record.page], catalog.words[record.word],
          std::to_string(record.number), record.records};
}

// Writes the entries of a key-word index page: each in-loop entry with its
// links, the last entry as its head alone.
class EntryWriter {
 public:
  // The link text for the site address is computed once here rather than once per entry.
  EntryWriter(LineWriter& out, FlowBlocks& blocks, const Run& run, int group)
      : out_(out),
        blocks_(blocks),
        group_(std::to_string(group)),
        site_address_(run.site_address),
        site_link_text_(link_text(run.site_address)) {}

  void write_in_loop(const WordRun& word_run) {
    // Each in-loop entry opens with "<br>" and whatever the flow blocks place at that break.
    out_.write_parts({"<br>", blocks_.at_break()});
    write_head(word_run, "");
    // Links to the word's span on the search page. For example, id id00000003 with occurrence 4 in
    // group 2 gives s_2.htm#id00000003_4.
    out_.write_parts({"&nbsp;&nbsp;<a href=\"s_", group_, ".htm#", word_run.id, "_",
                      word_run.occurrence, "\">s_", group_, "</a>"});
    out_.write_parts({"&nbsp;&nbsp;<a href=\"index.htm#", word_run.id, "\"> index</a>"});
    out_.write_parts({"&nbsp;&nbsp;<a href=\"files_list.htm#", word_run.page, "\"> Content </a>"});
    if (site_address_.empty()) return;
    out_.write_parts({"&nbsp;&nbsp; <a href=\"", web_search_url(word_run.word, site_address_),
                      "\"> ", site_link_text_, "</a>"});
  }

  void write_last(const WordRun& word_run) { write_head(word_run, "<br>"); }

 private:
  void write_head(const WordRun& r, std::string_view tail) {
    const std::string count = std::to_string(r.count);
    out_.write_parts({"<a href=\"", r.page, "#", r.id, "\" id=\"", r.id, "\">", r.word,
                      "</a>&nbsp;&nbsp;&nbsp; (", r.page, ", ", count, ")", tail});
  }

  LineWriter& out_;
  FlowBlocks& blocks_;
  const std::string group_;
  // This is a reference into the Run, so the Run must outlive the writer.
  const std::string& site_address_;
  const std::string site_link_text_;
};

}  // namespace

std::string key_word_index_name(int group) { return "i_" + std::to_string(group) + ".htm"; }

void write_key_word_index_head(LineWriter& out, const Run& run, const Clock& clock,
                               FlowBlocks& blocks) {
  write_page_head(out, run, key_words_title, blocks);
  write_promotional_block(out);
  write_info_block(out, clock);
  out.write("<br><br>");
}

void write_key_word_index_entries(LineWriter& out, const Run& run, const WordLists& lists,
                                  int group, int& entry_counter, FlowBlocks& blocks) {
  out.write("<a href=\"files_list.htm\"> Content </a><br>");
  out.write("<br>");
  EntryWriter entries(out, blocks, run, group);
  RecordReader<PageRunRecord> reader(lists.folder(), lists.by_word(group));
  // A default run has count 0, which marks that no run is held yet.
  WordRun open_run;
  while (const PageRunRecord* record = reader.next()) {
    // A held run is written only once the next record shows it is not the last.
    if (open_run.count > 0) {
      entries.write_in_loop(open_run);
      // The counter is shared across groups. For example, 250 in-loop entries in group 1 give
      // blocks after entries 101 and 202 and leave 48. Then 53 entries into group 2 reach 101
      // again.
      if (++entry_counter >= entries_between_promotions) {
        write_promotional_block(out);
        entry_counter = 0;
      }
    }
    open_run = word_run_of(*record, lists.catalog);
  }
  // On an empty list, open_run is still default, so a head with empty id, page and word and count
  // 0 is written.
  entries.write_last(open_run);
  write_page_end(out, blocks);
}
