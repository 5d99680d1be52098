// Runs a fixed list of command lines in order.
#pragma once

#include <cstddef>
#include <string_view>

#include "shell/shell.h"

template <std::size_t count>
void run_command_lines(Shell& shell, const std::string_view (&lines)[count]) {
  for (std::string_view line : lines) shell.run_command(line);
}
