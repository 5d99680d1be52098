/*
 * Builds the document-order list "wrd_05.txt" straight from the records of "wrd_01_01.txt" instead
 * of sorting. WordIds counts the records of each lower-cased word and gives ids as the list sorted
 * by word does, and WordIdCheck compares those ids with the sorted list's own. DocumentOrderWriter
 * holds the records of one page line at a time, numbers them per word and writes them, checking
 * that lines and output stay in byte order; any failed check makes the returned ListCheck deny
 * being the sort's result.
 */
#include "words/document_order_list.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "files/line_file.h"
#include "files/quoted_record.h"
#include "sort/line_sort.h"
#include "words/record_reading.h"
#include "words/word_records.h"
#include "worklists/work_names.h"

namespace {

// Whether the quoted field "a" sorts before "b" in byte order: where one word
// begins the other, its closing quote meets the other's next byte.
bool quoted_before(std::string_view a, std::string_view b) {
  // Example: for "ab!" against "ab" the common part is equal, and the next bytes are '!' and the
  // closing '"', which sorts after '!', so "ab!" comes first.
  std::size_t common = std::min(a.size(), b.size());
  int order = a.substr(0, common).compare(b.substr(0, common));
  if (order != 0) return order < 0;
  auto next = [common](std::string_view word) {
    return static_cast<unsigned char>(word.size() > common ? word[common] : '"');
  };
  return next(a) < next(b);
}

}  // namespace

void WordIds::count(std::string_view lw) {
  auto it = words_.find(std::string(lw));
  // A word's first record creates its entry with zero records, which the next line raises to one.
  if (it == words_.end()) it = words_.emplace(std::string(lw), Word{}).first;
  ++it->second.records;
}

void WordIds::give_ids() {
  std::vector<std::pair<std::string_view, Word*>> words;
  for (auto& [lw, word] : words_) words.emplace_back(lw, &word);
  // Words are sorted by their quoted form, then each id is the running total of the records before
  // it: with "ab!" holding one record and "ab" one, "ab!" gets word_id(0) and "ab" word_id(1).
  std::sort(words.begin(), words.end(),
            [](const auto& a, const auto& b) { return quoted_before(a.first, b.first); });
  long long before = 0;
  for (auto& entry : words) {
    entry.second->id = word_id(before);
    before += entry.second->records;
  }
}

const std::string* WordIds::id_of(std::string_view lw) const {
  auto it = words_.find(std::string(lw));
  return it == words_.end() ? nullptr : &it->second.id;
}

void WordIdCheck::note(std::string_view lw, const std::string& id) {
  // Records of one word stand together in the sorted list, so only the first of each run is
  // checked; words_ counts those runs, which agreed() compares with the number of counted words.
  if (words_ > 0 && lw == last_lw_) return;
  last_lw_.assign(lw);
  ++words_;
  const std::string* given = ids_.id_of(lw);
  // A word missing from the counts, or with another id, fails the check for good.
  if (!given || *given != id) agreed_ = false;
}

WordIds::Word* WordIds::find(std::string_view lw) {
  auto it = words_.find(std::string(lw));
  return it == words_.end() ? nullptr : &it->second;
}

namespace {

// The most records of one line held to number them.
constexpr std::size_t line_limit = 4096;

// Fields of a record of "wrd_01_01.txt", as offsets into its line.
enum Field { lw_field, page_field, line_field, word_field, pos_field, field_count };

// One record kept until its line ends: a copy of the raw line plus each field's offset and length,
// so the fields stay valid once the caller's views are gone.
struct HeldRecord {
  std::string line;
  std::array<std::pair<std::size_t, std::size_t>, field_count> spans;

  std::string_view field(Field f) const {
    return std::string_view(line).substr(spans[f].first, spans[f].second);
  }
};

class DocumentOrderWriter {
 public:
  DocumentOrderWriter(ProgramFolder& folder, WordIds& ids)
      : out_(folder, "wrd_05.txt"), ids_(ids) {}

  void add(const std::string& line, const std::vector<std::string_view>& f) {
    // After a failure, and for records with too few fields, nothing more is held.
    if (failed_ || f.size() < field_count) return;
    // A change in the page or line text ends the held line and starts the next one.
    if (held_ == 0 || f[page_field] != page_ || f[line_field] != line_number_) {
      end_line();
      start_line(f[page_field], f[line_field]);
    }
    // Reaching line_limit fails the list; this record is still stored, and every later add returns
    // at once.
    if (held_ == line_limit) failed_ = true;
    // records_ is reused across lines, and a slot is added only when a line holds more records
    // than any before, so the held strings keep their capacity.
    if (held_ == records_.size()) records_.emplace_back();
    HeldRecord& record = records_[held_++];
    record.line.assign(line);
    for (std::size_t i = 0; i < field_count; ++i) {
      // The views in f must point into `line`; their offsets from its start then also locate the
      // fields in the stored copy.
      record.spans[i] = {static_cast<std::size_t>(f[i].data() - line.data()), f[i].size()};
    }
  }

  ListCheck finish() {
    // The last held line is written before the file closes; the result carries whether every check
    // passed and how many records were written.
    end_line();
    out_.close();
    return ListCheck{!failed_, written_};
  }

 private:
  // The lines must come in the order of the list sorted by word.
  void start_line(std::string_view page, std::string_view line) {
    // The key is the page and line quoted as a record, so lines are compared as the sort compares
    // them; a key that byte_order does not put after the last one fails the list, which also
    // catches a line whose records are split up by another line's.
    key_.clear();
    append_record(key_, {page, line});
    if (!last_key_.empty() && !byte_order(last_key_, key_)) failed_ = true;
    last_key_.swap(key_);
    page_.assign(page);
    line_number_.assign(line);
  }

  void end_line();
  void number_line();
  void write(const HeldRecord& record, const std::string& id, long long n);

  LineWriter out_;
  WordIds& ids_;
  std::vector<HeldRecord> records_;
  std::size_t held_ = 0;
  std::vector<std::size_t> order_;
  std::vector<long long> numbers_;
  std::vector<const WordIds::Word*> words_;
  std::string page_, line_number_, key_, last_key_, previous_, record_;
  long long written_ = 0;
  bool failed_ = false;
};

void DocumentOrderWriter::end_line() {
  // Nothing is written after a failure, but held_ resets either way.
  if (!failed_ && held_ > 0) {
    number_line();
    for (std::size_t i = 0; i < held_ && !failed_; ++i) {
      write(records_[i], words_[i]->id, numbers_[i]);
    }
  }
  held_ = 0;
}

// Ranks the line's records of each word by word, then position, behind the
// word's records on earlier lines.
void DocumentOrderWriter::number_line() {
  // Indexes are sorted instead of the records, so the records stay in document order for writing
  // while the numbers follow word, then position.
  order_.resize(held_);
  numbers_.resize(held_);
  words_.resize(held_);
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    const HeldRecord& x = records_[a];
    const HeldRecord& y = records_[b];
    for (Field f : {lw_field, word_field, pos_field}) {
      // Fields compare as text, so padded numbers of one width, such as "     3" and "    20",
      // order as numbers.
      if (x.field(f) != y.field(f)) return x.field(f) < y.field(f);
    }
    return false;
  });
  WordIds::Word* word = nullptr;
  std::string_view lw;
  for (std::size_t k = 0; k < held_ && !failed_; ++k) {
    const HeldRecord& record = records_[order_[k]];
    // The sort puts each word's records together, so each word is looked up once per run; a word
    // that was never counted fails the list.
    if (!word || record.field(lw_field) != lw) {
      lw = record.field(lw_field);
      word = ids_.find(lw);
      if (!word) failed_ = true;
    }
    if (!word) return;
    // numbered carries over from earlier lines, so n is the word's records on earlier lines plus
    // the rank here: a word numbered twice before and first on this line gets 3.
    numbers_[order_[k]] = ++word->numbered;
    words_[order_[k]] = word;
  }
}

void DocumentOrderWriter::write(const HeldRecord& record, const std::string& id, long long n) {
  // Records that is_page_occurrence rejects were numbered above but are not written, so they still
  // count toward later numbers.
  if (!is_page_occurrence(record.field(page_field), id)) return;
  record_.clear();
  append_record(record_,
                {record.field(page_field), record.field(line_field), record.field(pos_field),
                 record.field(word_field), id, std::to_string(n)});
  // A record that byte_order puts before the one written last fails the list and stops the
  // writing.
  if (written_ > 0 && byte_order(record_, previous_)) {
    failed_ = true;
    return;
  }
  out_.write(record_);
  // Swapping keeps the last record without a copy; record_ is cleared before its next use.
  previous_.swap(record_);
  ++written_;
}

}  // namespace

ListCheck write_document_order_list(ProgramFolder& folder, WordIds& ids) {
  DocumentOrderWriter writer(folder, ids);
  // Records are fed in file order, and the writer alone decides whether they give the
  // document-order list.
  for_each_record(folder, "wrd_01_01.txt",
                  [&](const std::string& line, const auto& f) { writer.add(line, f); });
  return writer.finish();
}
