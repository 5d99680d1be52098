// The notice shown before the run ends because a folder is missing.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/console.h"

// A rule of `rule_length` hyphens, the message and a blank line.
void print_folder_notice(Console& console, std::size_t rule_length, std::string_view message);
