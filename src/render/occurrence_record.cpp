#include "render/occurrence_record.h"

#include <charconv>

#include "worklists/word_list_records.h"
#include "files/text.h"
#include "worklists/work_names.h"

namespace {

// The value of a blank-padded decimal field; 0 when it holds no number.
long long field_number(std::string_view field) {
  field = trim_blanks(field);
  long long value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

}  // namespace

bool OccurrenceParser::parse(const std::string& line, OccurrenceRecord& record) {
  PageOrderRecord read = read_page_order_record(line, fields_);
  if (fields_.size() < 6 || read.page.empty()) return false;
  record.page = read.page;
  record.line = field_number(read.line);
  record.pos = field_number(read.pos);
  record.word = read.word;
  record.id = read.id;
  record.number = field_number(read.number);
  record.next_page = read.next_page;
  record.last_on_page = field_number(read.last_on_page);
  return true;
}

std::string occurrence_list_name(int group) { return next_page_list_name(group); }
