// The content list "files_list.htm": one line per page of
// "group_page_all_sort.txt", each a link to the page and an anchor named
// after it.
#pragma once

#include "files/clock.h"
#include "files/program_folder.h"
#include "run/run.h"

void write_content_list(const Run& run, ProgramFolder& folder, const Clock& clock);
