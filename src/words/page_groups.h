// Divides the pages that hold words into page groups of `input_count` pages
// (sets `group_count`) and writes the sorted lists the rendering and the site
// pages read: per group its occurrences in document order, the same with the
// next page that holds each word, and its occurrences by word id; and all
// occurrences by word id. Prints "processed 40%" and "processed 50%".
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"
#include "words/word_store.h"

void build_page_groups(Run& run, Console& console, Shell& shell, WordStore& store);
