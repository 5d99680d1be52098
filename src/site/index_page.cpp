#include "site/index_page.h"

#include "site/all_words_page.h"
#include "sort/external_sort.h"
#include "words/sorted_group_lists.h"
#include "words/spent_files.h"

void write_index_page(const Run& run, Console& console, Shell& shell, const Clock& clock) {
  console.line("processed 60%");
  // The sort's result is written straight from the word lists where that
  // gives the same lines.
  if (!write_sorted_occurrence_list(shell.folder(), run.group_count)) {
    external_sort(shell, "wrd_15.txt", "wrd_16.txt");
  }
  remove_spent_files(shell.folder(), {"wrd_04.txt", "wrd_15.txt"});
  write_all_words_page(run, shell.folder(), console, clock);
  console.line("processed 90%");
}
