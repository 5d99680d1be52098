#include "run/run_sequence.h"

void run_program(Run& run, Console& console, Shell& shell, const Clock& clock) {
  (void)run;
  (void)clock;
  (void)console;
  shell.run_command("chcp");
}
