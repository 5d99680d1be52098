#include "site/search_page.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "html/highlight.h"
#include "site/search_phrase.h"
#include "site/site_blocks.h"
#include "site/web_search_link.h"
#include "worklists/word_list_records.h"
#include "worklists/work_names.h"

namespace {

const char* const search_title =
    "<title>search.htm, content (only words) from input *.htm files</title>";

struct Occurrence {
  std::string_view page;
  std::string_view line;
  std::string_view word;
  std::string_view id;
  std::string_view number;
};

Occurrence occurrence_of(const PageOrderRecord& r) {
  return {r.page, r.line, r.word, r.id, r.number};
}

class SearchPageWriter {
 public:
  SearchPageWriter(const Run& run, LineWriter& out, SplitMix64& random, int group)
      : run_(run), out_(out), random_(random), group_(std::to_string(group)) {}

  void add(const Occurrence& record);
  // Closes the open text line, the last record read being `last`.
  void finish(const Occurrence& last);

 private:
  std::string index_link(std::string_view id) const {
    return "<a href=\"i_" + group_ + ".htm#" + std::string(id) + "\">";
  }
  // The body line is built in place: it takes a few parts per word.
  void add_to_body(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) body_ += part;
  }
  void add_span_open(const Occurrence& record) {
    add_to_body({"<span id=\"", record.id, "_", record.number, "\">"});
  }
  // The word as a link to its entry on the key-word index page, closing the span.
  void add_linked_word(const Occurrence& record) {
    add_to_body({"<a href=\"i_", group_, ".htm#", record.id, "\">", record.word, "</a></span>"});
  }
  void append_word(std::string_view word);
  void end_line(const Occurrence& next);
  void write_footer(std::string_view next_page);

  const Run& run_;
  LineWriter& out_;
  SplitMix64& random_;
  const std::string group_;
  std::string body_;
  std::string phrase_;
  std::size_t word_count_ = 0;
  std::size_t short_length_ = 0;
  std::optional<std::string> footer_id_;
  std::optional<std::string> line_field_;
};

void SearchPageWriter::add(const Occurrence& record) {
  if (!line_field_) line_field_ = std::string(record.line);
  if (record.line == *line_field_) {
    body_ += ' ';
    add_span_open(record);
    add_linked_word(record);
    append_word(record.word);
    return;
  }
  end_line(record);
  body_.clear();
  add_span_open(record);
  add_to_body({record.word, " &nbsp </span>&nbsp "});
  add_linked_word(record);
  footer_id_ = std::string(record.id);
  phrase_.clear();
  word_count_ = 0;
  append_word(record.word);
  line_field_ = std::string(record.line);
}

void SearchPageWriter::finish(const Occurrence& last) {
  if (line_field_) end_line(last);
}

void SearchPageWriter::append_word(std::string_view word) {
  short_length_ = phrase_.size();
  phrase_ += trim_blanks(word);
  phrase_ += ' ';
  ++word_count_;
}

// Ends the current text line at the record `next` that follows it (or at the
// last record): its body line, then its footer.
void SearchPageWriter::end_line(const Occurrence& next) {
  if (!footer_id_) footer_id_ = std::string(next.id);
  if (!contains_ignoring_case(body_, "</html>")) out_.write_parts({body_, "<br>"});
  write_footer(next.page);
}

void SearchPageWriter::write_footer(std::string_view next_page) {
  const std::string page(next_page);
  const std::string phrase = search_phrase(phrase_, word_count_, short_length_, random_);
  out_.write(index_link(*footer_id_) + "i_" + group_ + "</a>");
  out_.write("&nbsp <a href=\"index.htm#" + *footer_id_ + "\">index</a>");
  out_.write("&nbsp <a href=\"files_list.htm#" + page + "\"> Content (" + page + ")</a>");
  for (const std::string* address : {&run_.target_address, &run_.site_address}) {
    if (address->empty()) continue;
    out_.write("&nbsp <a href=\"" + web_search_url(phrase, *address) + "\"> " +
               link_text(*address) + "</a>");
  }
  out_.write("&nbsp <a href=\"" + web_search_url(phrase) + "\"> web_search </a>");
  out_.write("<br><br>");
}

}  // namespace

std::string search_page_name(int group) { return "s_" + std::to_string(group) + ".htm"; }

void write_search_page(const Run& run, ProgramFolder& folder, SplitMix64& random, int group) {
  LineWriter out(folder, search_page_name(group));
  write_page_head(out, run, search_title);
  write_highlight_script(out, HighlightStyle{run.font_color, run.font_size, run.find_word});
  SearchPageWriter page(run, out, random, group);
  LineReader reader(folder, by_page_list_name(group));
  std::string line;
  std::string last_line;
  std::vector<std::string_view> fields;
  while (reader.next(line)) {
    page.add(occurrence_of(read_page_order_record(line, fields)));
    last_line.swap(line);
  }
  page.finish(occurrence_of(read_page_order_record(last_line, fields)));
  out.write("</body> <br>");
  out.write("</html> <br>");
}
