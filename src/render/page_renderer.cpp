#include "render/page_renderer.h"

#include <memory>

#include "files/line_file.h"
#include "files/record_file.h"
#include "files/text.h"
#include "html/escaping.h"
#include "html/flow_blocks.h"
#include "render/link_list.h"
#include "render/navigation.h"
#include "render/occurrence_record.h"
#include "render/page_files.h"
#include "render/page_neighbours.h"
#include "worklists/prepared_lines.h"

namespace {

// Bytes `first` to `last` of `line`, counted from 1, both included; clipped
// to the line, empty when `last` comes before `first`.
std::string_view bytes_of(std::string_view line, long long first, long long last) {
  const auto size = static_cast<long long>(line.size());
  if (first < 1) first = 1;
  if (last > size) last = size;
  if (last < first) return {};
  return line.substr(static_cast<std::size_t>(first - 1),
                     static_cast<std::size_t>(last - first + 1));
}

class PageRenderer {
 public:
  PageRenderer(const WordLists& lists, const PageNeighbours& neighbours,
               const RenderSettings& settings)
      : folder_(lists.folder()), neighbours_(neighbours), settings_(settings) {}

  // Takes the page's records in document order.
  void take(const OccurrenceRecord& record);
  // Finishes the page; false when it could not be read.
  bool end();

 private:
  enum class Title { ahead, open, closed };

  void start_page(std::string_view page);
  void finish_page();
  bool next_line();
  void read_line();
  void advance_to(long long line_number);
  void place_word(const OccurrenceRecord& record);
  void write_remainder();
  void write_piece(std::string_view bytes);
  void write_piece_of_title(std::string_view bytes);
  std::string_view block_tag();

  ProgramFolder& folder_;
  const PageNeighbours& neighbours_;
  const RenderSettings& settings_;

  std::string page_;
  std::unique_ptr<LineReader> in_;
  std::unique_ptr<LineWriter> out_;
  std::unique_ptr<FlowBlocks> blocks_;
  bool readable_ = false;
  Neighbours targets_;
  long long lines_read_ = 0;
  std::string line_;
  // Column and length of the last word placed on line_; 0: none placed yet.
  long long word_pos_ = 0;
  long long word_length_ = 0;
  bool script_written_ = false;
  bool in_body_ = false;     // past the body line
  bool body_ended_ = false;  // past the first line holding "</body>"
  // The block tag that goes right after the "<br>" that begins line_, until
  // the line's first piece is written.
  std::string_view line_tag_;
  Title title_ = Title::ahead;
};

void PageRenderer::take(const OccurrenceRecord& record) {
  if (page_.empty()) {
    start_page(record.page);
  } else if (record.line != lines_read_) {
    write_remainder();
  }
  if (!readable_) return;
  advance_to(record.line);
  place_word(record);
}

bool PageRenderer::end() {
  if (!readable_) return false;
  finish_page();
  return true;
}

void PageRenderer::start_page(std::string_view page) {
  page_ = page;
  in_ = std::make_unique<LineReader>(folder_, page_);
  readable_ = in_->is_open();
  if (!readable_) return;
  out_ = std::make_unique<LineWriter>(folder_, rendered_page_name(page_));
  blocks_ = std::make_unique<FlowBlocks>(*out_);
  targets_ = neighbours_.of(page_);
}

void PageRenderer::finish_page() {
  write_remainder();
  while (next_line()) {
    if (holds_body_end(line_)) write_navigation(*out_, targets_, NavigationPlace::bottom);
    write_piece(line_);
  }
  in_.reset();
  out_.reset();
}

// Reads the next line and finds the block tag its start takes.
bool PageRenderer::next_line() {
  in_body_ = script_written_;
  if (!in_->next(line_)) return false;
  ++lines_read_;
  word_pos_ = 0;
  line_tag_ = block_tag();
  return true;
}

// Past the end of the page the lines read as empty.
void PageRenderer::read_line() {
  if (next_line()) return;
  line_.clear();
  ++lines_read_;
  word_pos_ = 0;
  line_tag_ = {};
}

void PageRenderer::advance_to(long long line_number) {
  while (lines_read_ < line_number) {
    read_line();
    if (!script_written_ && is_body_line(line_)) {
      write_highlight_script(*out_, settings_.style);
      write_navigation(*out_, targets_, NavigationPlace::top);
      script_written_ = true;
    }
    if (lines_read_ < line_number) write_piece(line_);
  }
}

void PageRenderer::place_word(const OccurrenceRecord& record) {
  const long long from = word_pos_ == 0 ? 1 : word_pos_ + word_length_;
  write_piece(bytes_of(line_, from, record.pos - 1));
  write_word_span(*out_, record.page, record.id, record.word);
  if (settings_.style.find_word && gets_link_list(record.word)) {
    write_link_list(
        *out_, {record.id, record.number, record.last_on_page, record.next_page, settings_.group});
  }
  word_pos_ = record.pos;
  word_length_ = static_cast<long long>(record.word.size());
}

void PageRenderer::write_remainder() {
  if (word_pos_ == 0) return;
  write_piece(bytes_of(line_, word_pos_ + word_length_, static_cast<long long>(line_.size())));
}

// Writes the bytes of line_ that stand between its words as one output line:
// the line's first piece with its block tag after the leading "<br>".
void PageRenderer::write_piece(std::string_view bytes) {
  if (title_ != Title::closed && !script_written_ && settings_.title) {
    return write_piece_of_title(bytes);
  }
  if (line_tag_.empty()) return out_->write(bytes);
  const std::size_t tag_at = line_break_tag.size();
  out_->write_parts({bytes.substr(0, tag_at), line_tag_, bytes.substr(tag_at)});
  line_tag_ = {};
}

// The head's "<title>" takes the page's title as plain text and its own
// "</title>" at once; what the title held before (its words with their spans
// and lists) goes into a hidden span, closed where "</title>" stood.
void PageRenderer::write_piece_of_title(std::string_view bytes) {
  constexpr std::string_view start_tag = "<title>";
  constexpr std::string_view end_tag = "</title>";
  std::string piece(bytes);
  std::size_t from = 0;
  if (title_ == Title::ahead) {
    const std::size_t start = title_start_at(piece);
    if (start == std::string::npos) return out_->write(piece);
    from = start + start_tag.size();
    const std::string title = escaped_html_text(*settings_.title) + "</title><span hidden>";
    piece.insert(from, title);
    from += title.size();
    title_ = Title::open;
  }
  const std::size_t end = title_end_at(std::string_view(piece).substr(from));
  if (end != std::string::npos) {
    piece.replace(from + end, end_tag.size(), "</span>");
    title_ = Title::closed;
  }
  out_->write(piece);
}

// Blocks start and end only in a plain body, right after the "<br>" that
// begins a line; the first line holding "</body>" closes the last one.
std::string_view PageRenderer::block_tag() {
  if (!settings_.plain_body || !in_body_ || body_ended_ || !starts_with(line_, line_break_tag)) {
    return {};
  }
  if (!holds_body_end(line_)) return blocks_->at_break();
  body_ended_ = true;
  return blocks_->close();
}

}  // namespace

bool render_page(const WordLists& lists, const PageNeighbours& neighbours,
                 const RenderSettings& settings, std::uint32_t page) {
  PageRenderer renderer(lists, neighbours, settings);
  RecordReader<PageOrderRecord> list(lists.folder(), lists.by_page(page));
  while (const PageOrderRecord* record = list.next()) {
    renderer.take(occurrence_of(*record, lists.catalog));
  }
  return renderer.end();
}
