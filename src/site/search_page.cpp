#include "site/search_page.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "files/line_file.h"
#include "files/record_file.h"
#include "files/text.h"
#include "html/highlight.h"
#include "site/long_text.h"
#include "site/search_phrase.h"
#include "site/site_blocks.h"
#include "site/web_search_link.h"
#include "worklists/word_list_records.h"

namespace {

const char* const search_title =
    "<title>search.htm, content (only words) from input *.htm files</title>";

// A record of the group's list in the words of the page.
struct Occurrence {
  std::string_view page;
  std::uint32_t line = 0;
  std::string_view word;
  std::string_view id;
  std::string_view number;
};

class OccurrenceNames {
 public:
  explicit OccurrenceNames(const WordCatalog& catalog) : catalog_(catalog) {}

  // Valid until the next call.
  Occurrence of(const PageOrderRecord& r) {
    const auto end = std::to_chars(number_, number_ + sizeof number_, r.number).ptr;
    return {catalog_.pages[r.page], r.line, catalog_.words[r.word], catalog_.ids[r.word],
            std::string_view(number_, static_cast<std::size_t>(end - number_))};
  }

 private:
  const WordCatalog& catalog_;
  char number_[16] = {};
};

class SearchPageWriter {
 public:
  SearchPageWriter(const Run& run, const WordLists& lists, LineWriter& out, FlowBlocks& blocks,
                   SplitMix64& random, int group)
      : out_(out),
        blocks_(blocks),
        random_(random),
        group_(std::to_string(group)),
        body_(lists.folder(), lists.search_line()),
        phrase_(lists.folder(), lists.search_phrase()) {
    for (const std::string* address : {&run.target_address, &run.site_address}) {
      if (!address->empty()) addresses_.push_back({*address, link_text(*address)});
    }
  }

  void add(const Occurrence& record);
  // Closes the open text line, the last record read being `last`.
  void finish(const Occurrence& last);

 private:
  // The body line is built in place: it takes a few parts per word.
  void add_to_body(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) body_.append(part);
  }
  void add_span_open(const Occurrence& record) {
    add_to_body({"<span id=\"", record.id, "_", record.number, "\">"});
  }
  // The word as a link to its entry on the key-word index page, closing the span.
  void add_linked_word(const Occurrence& record) {
    add_to_body({"<a href=\"i_", group_, ".htm#", record.id, "\">", record.word, "</a></span>"});
  }
  void append_word(std::string_view word);
  // The search phrase of the line, drawn from its words.
  std::string line_phrase();
  void end_line(const Occurrence& next);
  void write_footer(std::string_view page);

  struct Address {
    std::string address;
    std::string link_text;
  };

  LineWriter& out_;
  FlowBlocks& blocks_;
  SplitMix64& random_;
  const std::string group_;
  // The typed address and the site address, where given, in that order.
  std::vector<Address> addresses_;
  LongText body_;
  // Whether a word of the body line holds "</html>": the markup around the
  // words cannot form it, so the words tell for the whole line.
  bool body_holds_html_end_ = false;
  // The line's words, each followed by a blank.
  LongText phrase_;
  std::size_t word_count_ = 0;
  std::size_t short_length_ = 0;
  std::optional<std::string> footer_id_;
  std::optional<std::uint32_t> line_;
};

void SearchPageWriter::add(const Occurrence& record) {
  if (!line_) line_ = record.line;
  if (record.line == *line_) {
    body_.append(" ");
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
  body_holds_html_end_ = false;
  append_word(record.word);
  line_ = record.line;
}

void SearchPageWriter::finish(const Occurrence& last) {
  if (line_) end_line(last);
}

void SearchPageWriter::append_word(std::string_view word) {
  body_holds_html_end_ = body_holds_html_end_ || contains_ignoring_case(word, "</html>");
  short_length_ = phrase_.size();
  phrase_.append(trim_blanks(word));
  phrase_.append(" ");
  ++word_count_;
}

std::string SearchPageWriter::line_phrase() {
  if (!phrase_.spilled()) return search_phrase(phrase_.held(), word_count_, short_length_, random_);
  std::ifstream in;
  phrase_.open(in);
  return search_phrase(in, phrase_.size(), word_count_, short_length_, random_);
}

// Ends the current text line at the record `next` that follows it (or at the
// last record): its body line, then its footer.
void SearchPageWriter::end_line(const Occurrence& next) {
  if (!footer_id_) footer_id_ = std::string(next.id);
  if (!body_holds_html_end_) body_.write_line(out_, "<br>");
  write_footer(next.page);
}

void SearchPageWriter::write_footer(std::string_view page) {
  const std::string phrase = line_phrase();
  const std::string& id = *footer_id_;
  out_.write_parts(
      {blocks_.at_break(), "<a href=\"i_", group_, ".htm#", id, "\">i_", group_, "</a>"});
  out_.write_parts({"&nbsp <a href=\"index.htm#", id, "\">index</a>"});
  out_.write_parts({"&nbsp <a href=\"files_list.htm#", page, "\"> Content (", page, ")</a>"});
  for (const Address& address : addresses_) {
    out_.write_parts({"&nbsp <a href=\"", web_search_url(phrase, address.address), "\"> ",
                      address.link_text, "</a>"});
  }
  out_.write_parts({"&nbsp <a href=\"", web_search_url(phrase), "\"> web_search </a>"});
  out_.write("<br><br>");
}

}  // namespace

std::string search_page_name(int group) { return "s_" + std::to_string(group) + ".htm"; }

void write_search_page(const Run& run, const WordLists& lists, SplitMix64& random, int group) {
  LineWriter out(lists.folder(), search_page_name(group));
  FlowBlocks blocks(out);
  write_page_head(out, run, search_title, blocks);
  write_highlight_script(out, HighlightStyle{run.font_color, run.font_size, run.find_word});
  SearchPageWriter page(run, lists, out, blocks, random, group);
  OccurrenceNames names(lists.catalog);
  PageOrderRecord last;
  bool any = false;
  for (std::uint32_t listed : lists.pages_of(group)) {
    RecordReader<PageOrderRecord> reader(lists.folder(), lists.by_page(listed));
    while (const PageOrderRecord* record = reader.next()) {
      page.add(names.of(*record));
      last = *record;
      any = true;
    }
  }
  if (any) page.finish(names.of(last));
  out.write_parts({blocks.close(), "</body> <br>"});
  out.write("</html> <br>");
}
