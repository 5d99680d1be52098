// The site pages of one page group, in the order they are written: the head
// of "i_" + group + ".htm", for the last group the content list
// "files_list.htm" (the same for every group, so written once, with the
// time of that pass), the entries of the key-word index page, and the search
// page "s_" + group + ".htm".
// `state` carries what lives across groups: the entry counter and the random
// generator of the search phrases.
#pragma once

#include "files/clock.h"
#include "run/run.h"
#include "site/site_state.h"
#include "worklists/word_lists.h"

// Reads and writes files only (no command, no console), so it may run beside
// the group's rendering, which reads none of its files.
void write_group_site_pages(const Run& run, SiteState& state, const WordLists& lists,
                            const Clock& clock, int group);
