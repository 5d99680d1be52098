#include "words/word_lists.h"

#include <charconv>
#include <string>
#include <vector>

#include "run/line_file.h"
#include "run/quoted_record.h"
#include "sort/external_sort.h"
#include "words/record_reading.h"
#include "words/word_records.h"
#include "words/work_names.h"

namespace {

long long parse_number(std::string_view text) {
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "wrd_01.txt" -> "wrd_01_01.txt": words lower-cased in front, indentation
// entities dropped.
void write_sort_records(WorkFolder& folder) {
  LineWriter out(folder, "wrd_01_01.txt");
  std::string record;
  for_each_record(folder, "wrd_01.txt", [&](const std::string&, const auto& fields) {
    if (to_sort_record(fields, record)) out.write(record);
  });
}

// "wrd_01_02.txt" -> "wrd_03.txt" (page, line, pos, word, id) and
// "wrd_04.txt" (the same with the occurrence number n).
void write_ids_and_numbers(WorkFolder& folder) {
  LineWriter with_ids(folder, "wrd_03.txt");
  LineWriter with_numbers(folder, "wrd_04.txt");
  WordIdNumbering ids;
  OccurrenceNumbering numbers;
  std::string record;
  for_each_record(folder, "wrd_01_02.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 5) return;
    const std::string& id = ids.next(f[0]);
    record.clear();
    append_record(record, {f[1], f[2], f[4], f[3], id});
    with_ids.write(record);
    std::string n = std::to_string(numbers.next(id));
    if (!is_page_occurrence(f[1], id)) return;
    record += ",\"" + n + "\"";
    with_numbers.write(record);
  });
}

// "wrd_05.txt" -> "wrd_06.txt" (page occurrences) and "wrd_07.txt" (the
// same behind their order key and id).
void write_order_keys(WorkFolder& folder) {
  LineWriter occurrences(folder, "wrd_06.txt");
  LineWriter keyed(folder, "wrd_07.txt");
  std::string record;
  for_each_record(folder, "wrd_05.txt", [&](const std::string& line, const auto& f) {
    if (f.size() < 6 || !is_page_occurrence(f[0], f[4])) return;
    occurrences.write(line);
    record.clear();
    append_record(record, {order_key(parse_number(f[5])), f[4]});
    record += ',';
    record += line;
    keyed.write(record);
  });
}

}  // namespace

void build_word_lists(Console& console, Shell& shell) {
  WorkFolder& folder = shell.folder();
  write_sort_records(folder);
  external_sort(shell, "wrd_01_01.txt", "wrd_01_02.txt");
  console.line("processed 20%");
  write_ids_and_numbers(folder);
  external_sort(shell, "wrd_04.txt", "wrd_05.txt");
  write_order_keys(folder);
  external_sort(shell, "wrd_07.txt", "wrd_08.txt");
  console.line("processed 30%");
}
