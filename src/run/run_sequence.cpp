#include "run/run_sequence.h"

#include "run/start_up.h"
#include "run/tool_checks.h"

// Switches the code page through the shell, then runs start-up, then the tool checks.
void run_program(Run& run, Console& console, Shell& shell, const Clock& clock) {
  (void)clock;
  shell.run_command("chcp");
  start_up(run, console);
  check_tools(console, shell);
}
