#include "words/document_order_list.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "run/line_file.h"
#include "run/line_sort.h"
#include "run/quoted_record.h"
#include "words/record_reading.h"
#include "words/word_records.h"

void WordIds::add(std::string_view lw, const std::string& id) {
  if (!last_lw_.empty() && lw == last_lw_) return;
  last_lw_.assign(lw);
  ids_.emplace(last_lw_, id);
}

const std::string* WordIds::find(std::string_view lw) const {
  auto it = ids_.find(std::string(lw));
  return it == ids_.end() ? nullptr : &it->second;
}

namespace {

// The most records of one line held to number them.
constexpr std::size_t line_limit = 4096;

// Fields of a record of "wrd_01_01.txt".
enum Field { lw_field, page_field, line_field, word_field, pos_field };
using Fields = std::array<std::string_view, 5>;

class DocumentOrderWriter {
 public:
  DocumentOrderWriter(WorkFolder& folder, const WordIds& ids)
      : out_(folder, "wrd_05.txt"), ids_(ids) {}

  void add(const std::string& line, const std::vector<std::string_view>& f) {
    if (failed_ || f.size() < 5) return;
    if (lines_.empty() || f[page_field] != page_ || f[line_field] != line_number_) {
      end_line();
      start_line(f[page_field], f[line_field]);
    }
    if (lines_.size() == line_limit) failed_ = true;
    lines_.push_back(line);
  }

  // True when the list written is the sort's result.
  bool finish(long long line_count) {
    end_line();
    out_.close();
    return !failed_ && written_ == line_count;
  }

 private:
  // The lines must come in the order of the list sorted by word.
  void start_line(std::string_view page, std::string_view line) {
    std::string key = std::string(page) + "\",\"" + std::string(line) + "\"";
    if (!last_key_.empty() && !byte_order(last_key_, key)) failed_ = true;
    last_key_ = std::move(key);
    page_.assign(page);
    line_number_.assign(line);
  }

  void end_line();
  void number_line(const std::vector<Fields>& records, std::vector<long long>& numbers);
  void write(const Fields& record, const std::string& id, long long n);

  LineWriter out_;
  const WordIds& ids_;
  std::unordered_map<std::string, long long> earlier_;  // records of each lw on earlier lines
  std::vector<std::string> lines_;
  std::string page_, line_number_, last_key_, previous_, record_;
  long long written_ = 0;
  bool failed_ = false;
};

void DocumentOrderWriter::end_line() {
  if (failed_ || lines_.empty()) {
    lines_.clear();
    return;
  }
  std::vector<Fields> records;
  std::vector<std::string_view> f;
  for (const std::string& line : lines_) {
    parse_record(line, f);
    records.push_back({f[0], f[1], f[2], f[3], f[4]});
  }
  std::vector<long long> numbers(records.size());
  number_line(records, numbers);
  for (std::size_t i = 0; i < records.size() && !failed_; ++i) {
    const std::string* id = ids_.find(records[i][lw_field]);
    if (!id) failed_ = true;
    else write(records[i], *id, numbers[i]);
  }
  lines_.clear();
}

// Ranks the line's records of each word by word, then position, behind the
// word's records on earlier lines.
void DocumentOrderWriter::number_line(const std::vector<Fields>& records,
                                      std::vector<long long>& numbers) {
  std::vector<std::size_t> order(records.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Fields& x = records[a];
    const Fields& y = records[b];
    if (x[lw_field] != y[lw_field]) return x[lw_field] < y[lw_field];
    if (x[word_field] != y[word_field]) return x[word_field] < y[word_field];
    return x[pos_field] < y[pos_field];
  });
  long long* earlier = nullptr;
  std::string_view lw;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Fields& record = records[order[k]];
    if (!earlier || record[lw_field] != lw) {
      lw = record[lw_field];
      earlier = &earlier_[std::string(lw)];
    }
    numbers[order[k]] = ++*earlier;
  }
}

void DocumentOrderWriter::write(const Fields& record, const std::string& id, long long n) {
  if (!is_page_occurrence(record[page_field], id)) return;
  record_.clear();
  append_record(record_, {record[page_field], record[line_field], record[pos_field],
                          record[word_field], id, std::to_string(n)});
  if (written_ > 0 && byte_order(record_, previous_)) {
    failed_ = true;
    return;
  }
  out_.write(record_);
  previous_.swap(record_);
  ++written_;
}

}  // namespace

bool write_document_order_list(WorkFolder& folder, const WordIds& ids, long long line_count) {
  DocumentOrderWriter writer(folder, ids);
  for_each_record(folder, "wrd_01_01.txt",
                  [&](const std::string& line, const auto& f) { writer.add(line, f); });
  return writer.finish(line_count);
}
