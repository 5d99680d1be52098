#include "render/occurrence_record.h"

#include <charconv>

#include "files/quoted_record.h"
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
  parse_record(line, fields_);
  if (fields_.size() < 6 || fields_[0].empty()) return false;
  record.page = fields_[0];
  record.line = field_number(fields_[1]);
  record.pos = field_number(fields_[2]);
  record.word = fields_[3];
  record.id = fields_[4];
  record.number = field_number(fields_[5]);
  record.next_page = fields_.size() > 6 ? fields_[6] : std::string_view();
  return true;
}

std::string occurrence_list_name(int group) { return numbered_list_name("wrd_24_", group); }
