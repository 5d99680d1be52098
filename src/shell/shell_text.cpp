// The text tools: find and findstr search literal text line by line; sort
// orders a file's lines through the external line sort.
#include "files/line_file.h"
#include "files/text.h"
#include "shell/shell_commands.h"
#include "shell/shell_paths.h"
#include "sort/line_sort.h"

namespace fs = std::filesystem;

namespace {

// Only ASCII a to z change; every other byte, including those of UTF-8 letters, passes unchanged.
std::string upper_ascii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Literal search, optionally without regard to ASCII letter case.
class LineMatcher {
 public:
  // The search text is lowered once here. With ignore_case each line is lowered into lowered_, a
  // member kept so each call reuses its storage, which is why matches is not const.
  LineMatcher(std::string_view text, bool ignore_case)
      : text_(ignore_case ? lower_ascii(text) : std::string(text)), ignore_case_(ignore_case) {}

  bool matches(const std::string& line) {
    if (!ignore_case_) return contains(line, text_);
    lowered_.assign(line);
    for (char& c : lowered_) c = lower_ascii(c);
    return contains(lowered_, text_);
  }

 private:
  std::string text_;
  bool ignore_case_;
  std::string lowered_;
};

// host is the file that is read; shown is the name as the line wrote it, used for headers and name
// prefixes.
struct NamedFile {
  fs::path host;
  std::string shown;
};

// The files an operand names (a pattern may name several); empty when none.
std::vector<NamedFile> files_named(const ProgramFolder& folder, std::string_view operand) {
  Selection selection = select(folder, operand);
  // Every failure (outside, missing folder or missing entry) yields no files, which the callers
  // report.
  if (selection.status != Selection::Status::ok) return {};
  // One named file keeps the operand exactly as written for display. Pattern matches show the
  // written prefix plus the entry name, such as "txt_in\" + "a.txt". Folders are skipped.
  if (selection.name) return {{selection.host, std::string(operand)}};
  std::vector<NamedFile> files;
  for (const auto& entry : selected_entries(folder, selection, true)) {
    files.push_back({selection.folder / host_path(entry.name), selection.prefix + entry.name});
  }
  return files;
}

void find_in_file(ShellContext& context, const NamedFile& file, LineMatcher& matcher, bool count) {
  LineReader reader(context.folder, host_text(file.host));
  // The header shows the name upper-cased, as in "---------- CHECK_01.TXT". Without /c it precedes
  // the matching lines; with /c it comes once at the end, as in "---------- CHECK_01.TXT: 2".
  std::string header = "---------- " + upper_ascii(file.shown);
  if (!count) context.out.line(header);
  long long matches = 0;
  for (std::string line; reader.next(line);) {
    if (!matcher.matches(line)) continue;
    ++matches;
    if (!count) context.out.line(line);
  }
  if (count) context.out.line(header + ": " + std::to_string(matches));
}

void findstr_in_file(ShellContext& context, const NamedFile& file, LineMatcher& matcher,
                     bool show_name) {
  LineReader reader(context.folder, host_text(file.host));
  for (std::string line; reader.next(line);) {
    // show_name prefixes each matching line with the shown name and a colon; findstr prints no
    // header.
    if (matcher.matches(line)) context.out.line(show_name ? file.shown + ":" + line : line);
  }
}

constexpr std::string_view sort_run_prefix = "shell_sort_run_";
constexpr std::string_view sort_result_name = "shell_sort_result.tmp";

LineSortPlan shell_sort_plan() {
  LineSortPlan plan;
  // Lines are ordered without regard to case, chunk 3 is named shell_sort_run_3.tmp, and chunk
  // files are not kept.
  plan.order = case_folded_order;
  plan.chunk_name = [](std::size_t n) {
    return std::string(sort_run_prefix) + std::to_string(n) + ".tmp";
  };
  plan.keep_chunk_files = false;
  return plan;
}

// Sorts into a scratch file and hands its lines to the output.
void sort_to_output(ShellContext& context, const std::string& input) {
  // Without /o the sort still goes through a file: shell_sort_result.tmp in the root is written,
  // read into the output, then removed.
  fs::path scratch = context.folder.root() / host_path(sort_result_name);
  sort_line_file(context.folder, input, host_text(scratch), shell_sort_plan());
  {
    // The reader lives in this block so the scratch file is closed before remove_file runs.
    LineReader reader(context.folder, host_text(scratch));
    for (std::string line; reader.next(line);) context.out.line(line);
  }
  (void)context.folder.remove_file(scratch);
}

struct SortOperands {
  std::string input;
  std::optional<std::string> output;
};

std::optional<SortOperands> read_sort_operands(ShellContext& context,
                                               const std::vector<Token>& arguments) {
  SortOperands operands;
  // A non-switch argument becomes the input, so with several the last one wins. /o consumes the
  // next argument whatever it is. /o at the end, or any other switch, is invalid.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Token& argument = arguments[i];
    if (!is_switch(argument)) {
      operands.input = argument.text;
    } else if (lower_ascii(argument.text) == "/o" && i + 1 < arguments.size()) {
      operands.output = arguments[++i].text;
    } else {
      context.error("Invalid switch - " + argument.text);
      return std::nullopt;
    }
  }
  return operands;
}

}  // namespace

void run_find(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.messages, arguments, {"i", "c"}, switches, operands)) return;
  // The first operand is the search text and the rest are files; switches may stand anywhere. Text
  // with no files prints nothing.
  if (operands.empty()) return context.error("FIND: Parameter format not correct");
  LineMatcher matcher(operands[0], has_switch(switches, "i"));
  for (std::size_t i = 1; i < operands.size(); ++i) {
    std::vector<NamedFile> files = files_named(context.folder, operands[i]);
    // An operand naming no file is reported upper-cased, and the other operands are still
    // searched.
    if (files.empty()) context.error("File not found - " + upper_ascii(operands[i]));
    for (const auto& file : files) find_in_file(context, file, matcher, has_switch(switches, "c"));
  }
}

void run_findstr(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<Token> rest;
  std::optional<std::string> text;
  for (const auto& argument : arguments) {
    // A /c: argument, in any letter case, gives the text after its colon, and a later one replaces
    // an earlier one. Everything else goes through read_arguments, which accepts only /i and /l.
    if (lower_ascii(argument.text.substr(0, 3)) == "/c:")
      text = argument.text.substr(3);
    else
      rest.push_back(argument);
  }
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.messages, rest, {"i", "l"}, switches, operands)) return;
  // Without /c: the first operand is the search text.
  if (!text && !operands.empty()) {
    text = operands.front();
    operands.erase(operands.begin());
  }
  if (!text) return context.error("FINDSTR: Bad command line");
  LineMatcher matcher(*text, has_switch(switches, "i"));
  std::vector<NamedFile> files;
  for (const auto& operand : operands) {
    std::vector<NamedFile> named = files_named(context.folder, operand);
    if (named.empty()) context.error("FINDSTR: Cannot open " + operand);
    files.insert(files.end(), named.begin(), named.end());
  }
  // Names prefix the lines only when more than one file is searched in all, so a pattern matching
  // one file prints bare lines.
  bool show_names = files.size() > 1;
  for (const auto& file : files) findstr_in_file(context, file, matcher, show_names);
}

void run_sort(ShellContext& context, const std::vector<Token>& arguments) {
  auto operands = read_sort_operands(context, arguments);
  // A missing input ends sort without a message; bad switches were already reported.
  if (!operands || operands->input.empty()) return;
  auto input = resolve_operand(context.folder, operands->input);
  if (!input || !context.folder.is_file(*input))
    return context.error(shell_message::file_not_found);
  // Without /o the sorted lines go to the output, which may itself be a redirection.
  if (!operands->output) return sort_to_output(context, host_text(*input));
  auto output = writable_operand(context.folder, *operands->output);
  if (!output) return context.error(shell_message::access_denied);
  // writable_operand has already noted a link, an outside path or a folder. A missing parent
  // folder gives the path message.
  if (!context.folder.is_folder(output->parent_path())) {
    return context.error(shell_message::path_not_found);
  }
  // With /o the result is written straight into the target, and nothing reaches the output.
  sort_line_file(context.folder, host_text(*input), host_text(*output), shell_sort_plan());
}
