// Test fixture for the staging phases: a temporary program folder with the
// command interpreter and a scripted console over it. Used by tests only.
#pragma once

#include <string>
#include <vector>

#include "files/program_folder.h"
#include "run/run.h"
#include "shell/shell.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"

struct StagingFolder {
  explicit StagingFolder(std::vector<std::string> console_input = {})
      : console(std::move(console_input)) {}

  // The names of one folder level ("txt_wrk/a.txt" style), sorted.
  std::vector<std::string> files_in(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : temp.tree()) {
      if (entry.compare(0, prefix.size(), prefix) == 0 && entry.size() > prefix.size()) {
        names.push_back(entry.substr(prefix.size()));
      }
    }
    return names;
  }

  TempFolder temp;
  ProgramFolder folder{temp.path()};
  ScriptedConsole console;
  Shell shell{folder, console};
  ::Run run;
};
