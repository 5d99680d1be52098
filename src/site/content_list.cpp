/*
 * Writes the content list page files_list.htm: the shared page head and info block, then one
 * linked, anchored line per page name read from the sorted page list, then the page end. A missing
 * list gives no link lines.
 */
#include "site/content_list.h"

#include <string>

#include "files/line_file.h"
#include "site/site_blocks.h"
#include "worklists/work_names.h"

void write_content_list(const Run& run, ProgramFolder& folder, const Clock& clock) {
  LineWriter out(folder, "files_list.htm");
  FlowBlocks blocks(out);
  write_page_head(out, run, key_words_title, blocks);
  write_info_block(out, clock);
  out.write("<br>");
  LineReader pages(folder, sorted_page_list_name);
  // Each line of the list is used exactly as read, with no change to its case.
  for (std::string page; pages.next(page);) {
    // The block marker from at_break() goes in front of each link line.
    out.write_parts({blocks.at_break(), "<a href=\"", page, "\"><span id = \"", page, "\" >", page,
                     "</span></a><br>"});
  }
  out.write("<br><br>");
  write_page_end(out, blocks);
}
