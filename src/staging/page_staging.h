// Stages the converted pages into htm_in and htm_ndx\htm_in, deletes the
// outputs of earlier runs, asks for the targeted-search address (sets
// `target_address`) and makes sure htm_in and htm_out exist.
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void stage_pages_and_ask_target(Run& run, Console& console, Shell& shell);
