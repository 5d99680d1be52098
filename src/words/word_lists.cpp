#include "words/word_lists.h"

#include <future>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/quoted_record.h"
#include "sort/external_sort.h"
#include "words/document_order_list.h"
#include "words/record_reading.h"
#include "words/word_records.h"
#include "worklists/work_names.h"

namespace {

// "wrd_01.txt" -> "wrd_01_01.txt": words lower-cased in front, indentation
// entities dropped. Counts the records of each word.
void write_sort_records(ProgramFolder& folder, WordIds& word_ids) {
  LineWriter out(folder, "wrd_01_01.txt");
  std::string record;
  for_each_record(folder, "wrd_01.txt", [&](const std::string&, const auto& fields) {
    if (!to_sort_record(fields, record)) return;
    out.write(record);
    // The record begins with the quoted lower-cased word.
    word_ids.count(std::string_view(record).substr(1, record.find('"', 1) - 1));
  });
}

// "wrd_01_02.txt" -> "wrd_04.txt": the page occurrences as page, line, pos,
// word, id and occurrence number n. Checks each id given and returns the
// number of lines written. (The same records of every file without the
// number, "wrd_03.txt", are not written: nothing reads them.)
long long write_ids_and_numbers(ProgramFolder& folder, WordIdCheck& id_check) {
  LineWriter with_numbers(folder, "wrd_04.txt");
  WordIdNumbering ids;
  OccurrenceNumbering numbers;
  std::string record;
  long long lines = 0;
  for_each_record(folder, "wrd_01_02.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 5) return;
    const std::string& id = ids.next(f[0]);
    id_check.note(f[0], id);
    const long long n = numbers.next(id);  // every record counts, page or not
    if (!is_page_occurrence(f[1], id)) return;
    record.clear();
    append_record(record, {f[1], f[2], f[4], f[3], id, std::to_string(n)});
    with_numbers.write(record);
    ++lines;
  });
  return lines;
}

}  // namespace

void build_word_lists(Console& console, Shell& shell) {
  ProgramFolder& folder = shell.folder();
  WordIds word_ids;
  write_sort_records(folder, word_ids);
  folder.remove_files({"wrd_01.txt"});
  word_ids.give_ids();
  // The sort's result "wrd_05.txt" is written straight from the records in
  // document order where that gives the same lines. It needs the word ids
  // alone, known from the counts, so it is written on a thread of its own
  // beside the sort by word.
  auto document_order =
      std::async(std::launch::async, [&] { return write_document_order_list(folder, word_ids); });
  external_sort(shell.folder(), shell.console(), "wrd_01_01.txt", "wrd_01_02.txt");
  console.line("processed 20%");
  WordIdCheck id_check(word_ids);
  long long numbered = write_ids_and_numbers(folder, id_check);
  if (!document_order.get().is_sort_of(numbered) || !id_check.agreed()) {
    external_sort(shell.folder(), shell.console(), "wrd_04.txt", "wrd_05.txt");
  }
  // "wrd_06.txt", the page occurrences of "wrd_05.txt": all of its records, as
  // both sources of "wrd_05.txt" ("wrd_04.txt" and the document-order list)
  // hold page occurrences only.
  (void)folder.copy("wrd_05.txt", "wrd_06.txt");
  console.line("processed 30%");
}
