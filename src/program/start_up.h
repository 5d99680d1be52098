// Start-up: the program's names, the search site read from the program's own
// file name, and the start-up screens with their key prompts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "run/run.h"

// The web address carried by a program path: the last "www.", "http." or
// "https." marker of the lower-cased name (extension cut off) and what follows
// it, as "www." + rest, "http://" + rest or "https://" + rest. Nothing when
// the name carries no marker.
std::optional<std::string> site_address_from(std::string_view program_path);

// Sets the names and `site_address` from `run.program_path`, which main has
// set, and shows the start-up screens. Ends the run (StopRun) on the rename
// notice and whenever the user declines.
void start_up(Run& run, Console& console);
