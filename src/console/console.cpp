/*
 * Ends each message line with CR LF, and ends the run by throwing StopRun with the failed status.
 */
#include "console/console.h"

void Console::line(std::string_view text) {
  std::string out(text);
  out += "\r\n";
  write(out);
}

void stop_run_failed(std::string reason) { throw StopRun{exit_status::failed, std::move(reason)}; }
