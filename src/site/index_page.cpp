#include "site/index_page.h"

#include "site/all_words_page.h"

void write_index_page(const Run& run, Console& console, ProgramFolder& folder,
                      const Clock& clock) {
  console.line("processed 60%");
  write_all_words_page(run, folder, console, clock);
  console.line("processed 90%");
}
