#include "site/all_words_page.h"

#include <string>

#include "files/line_file.h"
#include "files/record_file.h"
#include "site/site_blocks.h"
#include "worklists/word_list_records.h"

namespace {

std::string link_line(const std::string& id, std::uint32_t group, const std::string& label) {
  const std::string g = std::to_string(group);
  return "&nbsp;&nbsp;<a href=\"i_" + g + ".htm#" + id + "\" id=\"" + id + "\">(i_" + g + label +
         ")</a>";
}

// Writes the words and their link lines as the list comes in: a link line
// when the next one begins, the word when a new word begins.
class WordLines {
 public:
  WordLines(LineWriter& out, FlowBlocks& blocks, const WordCatalog& catalog)
      : out_(out), blocks_(blocks), catalog_(catalog) {}

  void add(const WordGroupRecord& record) {
    const std::string& id = catalog_.ids[record.word];
    if (started_) {
      out_.write(link_line(*id_, last_.group, ",&nbsp;&nbsp;" + std::to_string(last_.records)));
      if (id != *id_) out_.write_parts({"<br>", blocks_.at_break()});
    }
    if (!started_ || id != *id_) out_.write(catalog_.words[record.word]);
    started_ = true;
    id_ = &id;
    last_ = record;
  }

  // The last link line, without a count; a list without words leaves one
  // for group 0.
  void finish() { out_.write(link_line(started_ ? *id_ : std::string(), last_.group, "")); }

 private:
  LineWriter& out_;
  FlowBlocks& blocks_;
  const WordCatalog& catalog_;
  bool started_ = false;
  const std::string* id_ = nullptr;
  WordGroupRecord last_;
};

void write_page_top(LineWriter& out, const Run& run, const Clock& clock, FlowBlocks& blocks) {
  write_page_head(out, run, key_words_title, blocks);
  write_info_block(out, clock);
  out.write("<br><br>");
  out.write("Use a combination of two keys (CTRL + F) to search.");
  out.write("<br><br>");
}

}  // namespace

long long write_all_words_page(const Run& run, const WordLists& lists, const Clock& clock) {
  long long records = 0;
  LineWriter out(lists.folder(), "index.htm");
  FlowBlocks blocks(out);
  write_page_top(out, run, clock, blocks);
  WordLines words(out, blocks, lists.catalog);
  RecordReader<WordGroupRecord> reader(lists.folder(), lists.word_groups());
  while (const WordGroupRecord* record = reader.next()) {
    records += record->records;
    words.add(*record);
  }
  words.finish();
  write_page_end(out, blocks);
  return records;
}
