/*
 * Converts word-list records to and from quoted lines. The reader for each type picks fields by
 * place, and the writer puts them in that same place.
 */
#include "worklists/word_list_records.h"

#include "files/quoted_record.h"

namespace {

// A field beyond the parsed ones reads as empty, so a short line yields empty fields.
std::string_view field(const std::vector<std::string_view>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view{};
}

}  // namespace

PageOrderRecord read_page_order_record(std::string_view line,
                                       std::vector<std::string_view>& fields) {
  parse_record(line, fields);
  return {field(fields, 0), field(fields, 1), field(fields, 2), field(fields, 3),
          field(fields, 4), field(fields, 5), field(fields, 6), field(fields, 7)};
}

IdOrderRecord read_id_order_record(std::string_view line, std::vector<std::string_view>& fields) {
  parse_record(line, fields);
  // The id stands first and again before the number.
  return {field(fields, 0), field(fields, 1), field(fields, 2),
          field(fields, 3), field(fields, 4), field(fields, 6)};
}

RunWideRecord read_run_wide_record(std::string_view line, std::vector<std::string_view>& fields) {
  parse_record(line, fields);
  return {field(fields, 0), field(fields, 1), field(fields, 2), field(fields, 3),
          field(fields, 4), field(fields, 5), field(fields, 6)};
}

void write_page_order_record(std::string& out, const PageOrderRecord& r, bool with_next_page) {
  out.clear();
  append_record(out, {r.page, r.line, r.pos, r.word, r.id, r.number});
  // The next page and the last occurrence become fields 6 and 7, where read_page_order_record
  // reads them.
  if (with_next_page) add_next_page(out, r);
}

// Appends to a record already in out and does not clear it.
void add_next_page(std::string& out, const PageOrderRecord& r) {
  out += ',';
  append_record(out, {r.next_page, r.last_on_page});
}

void write_id_order_record(std::string& out, const IdOrderRecord& r) {
  out.clear();
  append_record(out, {r.id, r.page, r.line, r.pos, r.word, r.id, r.number});
}

void write_run_wide_record(std::string& out, const RunWideRecord& r) {
  out.clear();
  append_record(out, {r.id, r.group, r.page, r.line, r.pos, r.word, r.number});
}
