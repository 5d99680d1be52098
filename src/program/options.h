// The command-line options, read before anything is printed or touched.
// Without options the run asks every question on the console.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Options {
  enum class Action { run, help, version, bad_option };
  Action action = Action::run;
  // --yes: "continue" at every key prompt; the address prompt takes
  // `address`, else Enter.
  bool yes = false;
  std::optional<std::string> address;
  // --group-size: pages per group (2 or more); 0 keeps the default.
  int group_size = 0;
  // --max-group-mb: the cap, in millions of bytes, on a group's key-word
  // index and search page; 0 sets none.
  int max_group_mb = 4;
  // --verbose: every interpreter command line and its messages on standard
  // error.
  bool verbose = false;
  // --escape-markup: the texts' "&", "<" and ">" shown as written.
  bool escape_markup = false;
  // For a bad option: what was wrong with it.
  std::string problem;
};

// `arguments` are those after the program path.
Options parse_options(const std::vector<std::string>& arguments);

std::string usage_text(const std::string& program_path);
std::string version_text();
