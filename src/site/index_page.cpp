#include "site/index_page.h"

#include "site/all_words_page.h"
#include "sort/external_sort.h"

void write_index_page(const Run& run, Progress& progress, Shell& shell, const Clock& clock) {
  if (!run.occurrence_list_sorted)
    external_sort(shell.folder(), shell.console(), "wrd_15.txt", "wrd_16.txt");
  shell.folder().remove_files({"wrd_15.txt"});
  write_all_words_page(run, shell.folder(), progress, clock);
}
