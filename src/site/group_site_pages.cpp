/*
 * Writes the site pages of one group. First the key-word index page opens with its head. For the
 * last group the content list follows, then the index entries, which advance the shared entry
 * counter. After the index writer's scope ends, the search page is written with the shared random
 * generator.
 */
#include "site/group_site_pages.h"

#include "files/line_file.h"
#include "site/content_list.h"
#include "site/key_word_index.h"
#include "site/search_page.h"

void write_group_site_pages(const Run& run, SiteState& state, const WordLists& lists,
                            const Clock& clock, int group) {
  {
    LineWriter index(lists.folder(), key_word_index_name(group));
    FlowBlocks blocks(index);
    write_key_word_index_head(index, run, clock, blocks);
    // Only the last group writes files_list.htm, between the index head and its entries.
    if (group == run.group_count) write_content_list(run, lists.folder(), clock);
    write_key_word_index_entries(index, run, lists, group, state.entry_counter, blocks);
  }
  write_search_page(run, lists, state.random, group);
}
