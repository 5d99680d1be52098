// Turns one line of a preformatted page into its flowing form: a line that
// begins with "<br>", its indentation kept as "&nbsp;" entities, each tab a
// blank and the other control bytes gone.
#pragma once

#include <string>
#include <string_view>

class LinePreparer {
 public:
  // Writes the prepared form of `line` to `out` and returns true, or returns
  // false when the line is dropped (the "<pre>" and "</pre>" lines).
  //
  // Lines from the one that holds "<table " up to the one before the line
  // that holds "</table" pass unchanged but for trailing blanks. Table mode
  // lives on from one page to the next, so one LinePreparer serves the run.
  bool prepare(std::string_view line, std::string& out);

 private:
  bool table_mode_ = false;
};
