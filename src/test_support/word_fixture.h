// A temporary program folder with a scripted console and a shell, for the
// tests of the word-extraction phases (header only: the test build takes no
// sources from this folder).
#pragma once

#include <string>
#include <vector>

#include "files/program_folder.h"
#include "shell/shell.h"
#include "test_support/recorded_progress.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"

struct WordFixture {
  TempFolder temp;
  ProgramFolder folder{temp.path()};
  ScriptedConsole console;
  Shell shell{folder, console};
  RecordedProgress progress;

  // Writes the lines, each ended by CR LF.
  void write_lines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    temp.write(name, bytes);
  }

  // The lines of a file; a last line without CR LF is marked.
  std::vector<std::string> lines(const std::string& name) const {
    std::string bytes = temp.read(name);
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
      result.push_back(bytes.substr(start, end - start));
    }
    if (start < bytes.size()) result.push_back(bytes.substr(start) + "(no line end)");
    return result;
  }
};
