#include "render/page_renderer.h"

#include <memory>

#include "files/line_file.h"
#include "files/record_file.h"
#include "render/body_line.h"
#include "render/link_list.h"
#include "render/navigation.h"
#include "render/occurrence_record.h"
#include "render/page_files.h"
#include "render/page_neighbours.h"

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
  void start_page(std::string_view page);
  void finish_page();
  void read_line();
  void advance_to(long long line_number);
  void place_word(const OccurrenceRecord& record);
  void write_remainder();

  ProgramFolder& folder_;
  const PageNeighbours& neighbours_;
  const RenderSettings& settings_;

  std::string page_;
  std::unique_ptr<LineReader> in_;
  std::unique_ptr<LineWriter> out_;
  bool readable_ = false;
  Neighbours targets_;
  long long lines_read_ = 0;
  std::string line_;
  // Column and length of the last word placed on line_; 0: none placed yet.
  long long word_pos_ = 0;
  long long word_length_ = 0;
  bool script_written_ = false;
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
  targets_ = neighbours_.of(page_);
}

void PageRenderer::finish_page() {
  write_remainder();
  while (in_->next(line_)) {
    ++lines_read_;
    if (holds_body_end(line_)) write_navigation(*out_, targets_, NavigationPlace::bottom);
    out_->write(line_);
  }
  in_.reset();
  out_.reset();
}

// Past the end of the page the lines read as empty.
void PageRenderer::read_line() {
  in_->next(line_);
  ++lines_read_;
  word_pos_ = 0;
}

void PageRenderer::advance_to(long long line_number) {
  while (lines_read_ < line_number) {
    read_line();
    if (!script_written_ && is_body_line(line_)) {
      write_highlight_script(*out_, settings_.style);
      write_navigation(*out_, targets_, NavigationPlace::top);
      script_written_ = true;
    }
    if (lines_read_ < line_number) out_->write(line_);
  }
}

void PageRenderer::place_word(const OccurrenceRecord& record) {
  const long long from = word_pos_ == 0 ? 1 : word_pos_ + word_length_;
  out_->write(bytes_of(line_, from, record.pos - 1));
  write_word_span(*out_, record.page, record.id, record.word);
  if (settings_.style.find_word && gets_link_list(record.word)) {
    write_link_list(*out_, {record.id, record.number, record.last_on_page, record.next_page,
                            settings_.group});
  }
  word_pos_ = record.pos;
  word_length_ = static_cast<long long>(record.word.size());
}

void PageRenderer::write_remainder() {
  if (word_pos_ == 0) return;
  out_->write(bytes_of(line_, word_pos_ + word_length_, static_cast<long long>(line_.size())));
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
