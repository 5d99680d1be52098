/*
 * Turns catalog indices of a page-order record into names, copying the numbers unchanged.
 */
#include "render/occurrence_record.h"

OccurrenceRecord occurrence_of(const PageOrderRecord& record, const WordCatalog& catalog) {
  OccurrenceRecord occurrence;
  occurrence.page = catalog.pages[record.page];
  occurrence.line = record.line;
  occurrence.pos = record.pos;
  occurrence.word = catalog.words[record.word];
  occurrence.id = catalog.ids[record.word];
  occurrence.number = record.number;
  // For no_page the field stays empty, meaning no later page.
  if (record.next_page != no_page) occurrence.next_page = catalog.pages[record.next_page];
  occurrence.last_on_page = record.last_on_page;
  return occurrence;
}
