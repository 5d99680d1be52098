// The site pages of one page group, in the order of the group loop: the head
// of "i_" + group + ".htm", the content list "files_list.htm", the entries
// of the key-word index page, and the search page "s_" + group + ".htm".
// `state` carries what lives across groups: the entry counter and the random
// generator of the search phrases.
#pragma once

#include "run/clock.h"
#include "run/run.h"
#include "run/shell.h"
#include "site/site_state.h"

void write_group_site_pages(const Run& run, SiteState& state, Shell& shell, const Clock& clock,
                            int group);
