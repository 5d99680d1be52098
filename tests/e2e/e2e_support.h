// Whole-program runs for the end-to-end tests: the built program copied into
// a temporary folder under a site name, answers piped in, its console, its
// htm_out and the folder's leftovers compared with expected results.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support/temp_folder.h"

struct ProgramRun {
  int exit_status = -1;
  std::string console;  // raw bytes written to standard output
  std::string errors;   // raw bytes written to standard error
  std::vector<std::string> console_lines() const;  // cut at CR LF, a form feed as "<CLS>"
};

// The program file a run starts, and the command that starts it ("" for a
// direct start).
struct ProgramUnderTest {
  std::string file;
  std::string launcher;

  // The program built beside the tests, started directly.
  static ProgramUnderTest built();
  // The one named by E2E_PROGRAM_EXE, started through E2E_LAUNCHER (the
  // Windows build under wine) when these are set; else the built one.
  static ProgramUnderTest chosen();
};

// Copies the program into `folder` as `program_name` and runs it there as
// "./NAME" (or "LAUNCHER ./NAME") with `answers` on standard input.
ProgramRun run_program_in(const TempFolder& folder, const std::string& program_name,
                          const std::string& answers,
                          const ProgramUnderTest& program = ProgramUnderTest::chosen());

// The program name and the answers of a recorded run folder (layout in
// tests/e2e/recorded/README.md): its "program_name" and "answers" files when
// present, else www.example.com.exe and the answers 1, 1, 1, 1, Enter, Enter.
std::string recorded_program_name(const std::filesystem::path& run_folder);
std::string recorded_answers(const std::filesystem::path& run_folder);

// Copies a folder tree (e.g. a txt_in fixture) into the temporary folder.
void copy_tree(const std::filesystem::path& from, const std::filesystem::path& to);

// Checks the console against an expected transcript whose lines carry the
// markers "= " (exact), "~ " (exact once trailing blanks are removed) and
// "^ " (prefix); the expected lines must appear in order, others may stand
// between them. Returns the first mismatch, or an empty text.
std::string match_console(const std::vector<std::string>& actual,
                          const std::vector<std::string>& expected);

// Compares every file of two folders byte for byte, the date and time lines
// of the generated pages compared by shape. Returns the differences found.
std::vector<std::string> compare_htm_out(const std::filesystem::path& actual,
                                         const std::filesystem::path& expected);

// Names at the top of a folder, sorted, folders marked with a trailing "/".
std::vector<std::string> top_level_names(const std::filesystem::path& folder);

// Every file below a folder, by its "/"-separated relative path, with its bytes.
std::map<std::string, std::string> folder_bytes(const std::filesystem::path& folder);

std::vector<std::string> read_text_lines(const std::filesystem::path& file);
