#include "program/run_progress.h"

#include <gtest/gtest.h>

#include "test_support/scripted_console.h"

// Off a terminal the phases' lines pass unchanged; steps and pages add
// nothing.
TEST(RunProgress, OffATerminalOnlyThePhasesLines) {
  ScriptedConsole console;
  {
    RunProgress progress(console);
    progress.start_step("preparing pages");
    progress.pages_done(1, 3);
    progress.line();
    progress.line("processed 1%");
    progress.start_step("rendering pages");
    progress.pages_done(3, 3);
    progress.line("processed 20%");
    progress.finish();
  }
  EXPECT_EQ(console.output(), "\r\nprocessed 1%\r\nprocessed 20%\r\n");
}
