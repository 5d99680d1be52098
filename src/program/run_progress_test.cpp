#include "program/run_progress.h"

#include <gtest/gtest.h>

#include "test_support/scripted_console.h"

// Off a terminal the progress shows only its fixed points, a blank line
// before the first; steps and pages print nothing.
TEST(RunProgress, OffATerminalOnlyTheFixedPoints) {
  ScriptedConsole console;
  {
    RunProgress progress(console);
    progress.start_step("preparing pages");
    progress.pages_done(1, 3);
    progress.reached(1);
    progress.start_step("rendering pages");
    progress.pages_done(3, 3);
    progress.reached(20);
    progress.finish();
  }
  EXPECT_EQ(console.output(), "\r\nprocessed 1%\r\nprocessed 20%\r\n");
}
