/*
 * Writes the index page by handing it straight to write_all_words_page.
 */
#include "site/index_page.h"

#include "site/all_words_page.h"

long long write_index_page(const Run& run, ProgramFolder& folder, const Clock& clock) {
  return write_all_words_page(run, folder, clock);
}
