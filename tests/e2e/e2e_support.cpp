/*
 * Runs the program as a shell command inside a temporary folder and turns what it leaves into
 * results that tests can compare. run_program_in copies the chosen program in and writes the
 * answers to a file beside the folder. It then starts the program through std::system with cd and
 * redirections, reads standard output and error back, and deletes those files. Under a launcher,
 * the console is rewritten so that the program's full Windows path reads as a direct start. The
 * comparison helpers then judge that console and the htm_out pages against recorded ones: consoles
 * by marked lines in order, pages line by line, with date and time lines matched by shape.
 */
#include "e2e/e2e_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "test_support/scripted_console.h"
#include "test_support/test_text.h"

namespace fs = std::filesystem;

namespace {

// An actual line passes here only when the expected line has the date or time shape and the actual
// line has that same shape. An expected date line against an actual time line still fails, and any
// other differing pair is a real difference.
bool clock_lines_match(const std::string& actual, const std::string& expected) {
  static const std::regex date_line(R"(Date \(mm-dd-yy\) = \d\d-\d\d-\d\d\d\d<br>)");
  static const std::regex time_line(R"(Time \(h:m:s\)    = \d\d:\d\d:\d\d<br>)");
  for (const auto* shape : {&date_line, &time_line}) {
    if (std::regex_match(expected, *shape)) return std::regex_match(actual, *shape);
  }
  return false;
}

// The expected line's first two characters pick the rule. For "~ ", the actual line's trailing
// blanks are dropped before comparing. Any other marker, or an expected line shorter than two
// characters, never matches.
bool console_line_matches(const std::string& actual, const std::string& expected) {
  std::string marker = expected.substr(0, 2);
  std::string text = expected.size() > 2 ? expected.substr(2) : "";
  if (marker == "= ") return actual == text;
  if (marker == "^ ") return actual.compare(0, text.size(), text) == 0;
  std::string trimmed = actual.substr(0, actual.find_last_not_of(' ') + 1);
  if (actual.find_first_not_of(' ') == std::string::npos) trimmed.clear();
  return marker == "~ " && trimmed == text;
}

std::string environment_or(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one both give the fallback.
  return value && *value ? value : fallback;
}

// Started through wine, the program is handed its full Windows path
// ("Z:\tmp\...\NAME"); the line that shows it is put as a direct start shows
// it ("./NAME"), which the expected consoles hold.
std::string as_started_directly(const std::string& console, const std::string& program_name) {
  std::string shown;
  std::size_t start = 0;
  for (std::size_t end; (end = console.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = console.substr(start, end - start);
    bool full_path = line.size() > 2 && line[1] == ':' &&
                     line.size() > program_name.size() &&
                     line.compare(line.size() - program_name.size() - 1, std::string::npos,
                                  "\\" + program_name) == 0;
    shown += (full_path ? "./" + program_name : line) + "\r\n";
  }
  // Text after the last CR LF is kept as it stands, unrewritten.
  return shown + console.substr(start);
}

std::string trim_line_end(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

std::vector<std::string> ProgramRun::console_lines() const {
  ScriptedConsole splitter;
  splitter.write(console);
  return splitter.lines();
}

ProgramUnderTest ProgramUnderTest::built() { return {PROGRAM_EXE, ""}; }

ProgramUnderTest ProgramUnderTest::chosen() {
  // With neither variable set, this equals built(): PROGRAM_EXE started directly.
  return {environment_or("E2E_PROGRAM_EXE", PROGRAM_EXE), environment_or("E2E_LAUNCHER", "")};
}

ProgramRun run_program_in(const TempFolder& folder, const std::string& program_name,
                          const std::string& answers, const ProgramUnderTest& program) {
  // overwrite_existing lets a later run in the same folder replace the copy left by an earlier
  // one.
  fs::copy_file(program.file, folder.path() / program_name, fs::copy_options::overwrite_existing);
  // Answers and output live beside the folder, so that the run sees only its own files.
  fs::path answers_file = folder.path().string() + ".answers";
  fs::path output_file = folder.path().string() + ".out";
  fs::path errors_file = folder.path().string() + ".err";
  std::ofstream(answers_file, std::ios::binary) << answers;
  // Each path stands in single quotes so that blanks in it survive the shell. The launcher, empty
  // for a direct start, goes before the program.
  std::string command = "cd '" + folder.path().string() + "' && " + program.launcher + " './" +
                        program_name + "' < '" + answers_file.string() + "' > '" +
                        output_file.string() + "' 2> '" + errors_file.string() + "'";
  ProgramRun run;
  int status = std::system(command.c_str());
  // A run the shell cannot report as exited normally, such as one killed by a signal, gets -1.
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.console = file_bytes(output_file);
  run.errors = file_bytes(errors_file);
  // Only runs started through a launcher have their console rewritten.
  if (!program.launcher.empty()) run.console = as_started_directly(run.console, program_name);
  fs::remove(answers_file);
  fs::remove(output_file);
  fs::remove(errors_file);
  return run;
}

std::string recorded_program_name(const fs::path& run_folder) {
  fs::path file = run_folder / "program_name";
  // Trailing line ends are dropped, so a name file saved with a final newline still names the
  // program.
  return fs::exists(file) ? trim_line_end(file_bytes(file)) : "www.example.com.exe";
}

std::string recorded_answers(const fs::path& run_folder) {
  fs::path file = run_folder / "answers";
  return fs::exists(file) ? file_bytes(file) : "1\n1\n1\n1\n\n\n";
}

void copy_tree(const fs::path& from, const fs::path& to) {
  // Creating the folders first lets the copy land inside `to` even when its parents do not exist
  // yet. Files already there are overwritten.
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string match_console(const std::vector<std::string>& actual,
                          const std::vector<std::string>& expected) {
  // Each expected line takes the first matching actual line after the previous match. For example,
  // expected [A, B] passes against [A, x, B] but fails against [B, A], because nothing follows A.
  std::size_t at = 0;
  for (const auto& want : expected) {
    while (at < actual.size() && !console_line_matches(actual[at], want)) ++at;
    if (at == actual.size()) return "console line not found in order: " + want;
    ++at;
  }
  return {};
}

std::vector<std::string> compare_htm_out(const fs::path& actual, const fs::path& expected) {
  std::vector<std::string> differences;
  std::vector<std::string> actual_names = top_level_names(actual);
  std::vector<std::string> expected_names = top_level_names(expected);
  // A name present on one side only is reported here once. After that, only the expected names are
  // compared line by line.
  if (actual_names != expected_names) differences.push_back("the file names differ");
  for (const auto& name : expected_names) {
    // A missing last line end shows as a difference of the last line.
    std::vector<std::string> got = crlf_lines(file_bytes(actual / name));
    std::vector<std::string> want = crlf_lines(file_bytes(expected / name));
    // Each file reports at most its first differing line, so one shifted line does not flood the
    // result. The shorter file's absent lines read as "<missing>".
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
      std::string a = i < got.size() ? got[i] : "<missing>";
      std::string e = i < want.size() ? want[i] : "<missing>";
      if (a != e && !clock_lines_match(a, e)) {
        differences.push_back(name + " line " + std::to_string(i + 1) + ":\n  got:  " + a +
                              "\n  want: " + e);
        break;
      }
    }
  }
  return differences;
}

std::vector<std::string> top_level_names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overloads stop the listing without throwing, so an absent or unreadable folder
  // gives an empty or partial list.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string() + (it->is_directory() ? "/" : ""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> read_text_lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  // Lines are read in binary and one trailing CR is stripped from each, so CR LF and LF files give
  // the same lines. A last line without a line end is still kept.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::map<std::string, std::string> folder_bytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  // Only regular files get an entry, so empty folders leave none. generic_string writes the keys
  // with "/" on every system.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file())
      files[it->path().lexically_relative(folder).generic_string()] = file_bytes(it->path());
  }
  return files;
}
