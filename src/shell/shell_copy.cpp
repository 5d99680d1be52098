// copy: one file to a file or a folder, or every selected file into a folder
// (several files onto one file are joined). Existing targets are replaced.
#include <algorithm>
#include <set>

#include "files/text.h"
#include "shell/shell_commands.h"
#include "shell/shell_paths.h"

namespace fs = std::filesystem;

namespace {

struct Source {
  fs::path host;
  std::string shown;  // as the line names it, printed when a pattern or folder was copied
};

struct Sources {
  std::vector<Source> files;
  bool show_names = false;
};

struct Destination {
  fs::path host;
  bool is_folder = false;
};

void report(ShellContext& context, int copied) {
  context.out.line(right_align(std::to_string(copied), 9) + " file(s) copied.");
}

std::optional<Sources> collect_sources(ShellContext& context, std::string_view operand) {
  Selection selection = select(context.folder, operand);
  switch (selection.status) {
    case Selection::Status::outside:
      context.error(shell_message::access_denied);
      return {};
    case Selection::Status::missing_folder:
      context.error(shell_message::path_not_found);
      return {};
    case Selection::Status::missing_entry:
      context.error(shell_message::file_not_found);
      return {};
    case Selection::Status::ok:
      break;
  }
  Sources sources;
  if (selection.name) {
    sources.files.push_back({selection.host, std::string(operand)});
    return sources;
  }
  sources.show_names = true;
  for (const auto& entry : selected_entries(context.folder, selection, true)) {
    sources.files.push_back(
        {selection.folder / host_path(entry.name), selection.prefix + entry.name});
  }
  if (sources.files.empty()) {
    context.error(shell_message::file_not_found);
    return {};
  }
  return sources;
}

std::optional<Destination> find_destination(ShellContext& context, std::string_view operand) {
  auto host = resolve_operand(context.folder, operand);
  if (!host) {
    context.error(shell_message::access_denied);
    return {};
  }
  if (context.folder.is_folder(*host)) return Destination{*host, true};
  bool names_folder = !operand.empty() && is_separator(operand.back());
  if (names_folder || !context.folder.is_folder(host->parent_path())) {
    context.error(shell_message::path_not_found);
    return {};
  }
  return Destination{*host, false};
}

// `name` with "_" + number put before its last dot; the part before the dot
// loses its end where the name would grow beyond the file system's limit.
std::string numbered_name(const std::string& name, int number) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) dot = name.size();
  std::string suffix = "_" + std::to_string(number) + name.substr(dot);
  std::size_t room = longest_name_bytes - std::min(longest_name_bytes, suffix.size());
  return name.substr(0, utf8_boundary_at_most(name, std::min(dot, room))) + suffix;
}

// Copies files into one folder. A target that this command already wrote,
// under a name equal but for letter case, is never overwritten: the later
// file gets a numbered name, so that no input is lost on a disk that tells
// such names apart.
class FolderCopy {
 public:
  FolderCopy(ShellContext& context, fs::path folder)
      : context_(context), folder_(std::move(folder)) {}

  bool copy(const Source& source) {
    std::string name = host_text(source.host.filename());
    fs::path target = entry_path(context_.folder, folder_, name);
    for (int number = 2; written_.count(lower_ascii(host_text(target))) != 0; ++number) {
      target = entry_path(context_.folder, folder_, numbered_name(name, number));
    }
    if (target == source.host) {
      context_.error(shell_message::onto_itself);
      return false;
    }
    if (!context_.folder.copy_file(source.host, target).ok()) {
      context_.error(shell_message::access_denied);
      return false;
    }
    written_.insert(lower_ascii(host_text(target)));
    return true;
  }

 private:
  ShellContext& context_;
  fs::path folder_;
  std::set<std::string> written_;
};

int copy_into_folder(ShellContext& context, const Sources& sources, const fs::path& folder) {
  FolderCopy copy(context, folder);
  int copied = 0;
  for (const auto& source : sources.files) {
    if (sources.show_names) context.out.line(source.shown);
    if (copy.copy(source)) ++copied;
  }
  return copied;
}

bool append_file(ShellContext& context, const fs::path& from, std::ofstream& to) {
  std::ifstream in;
  if (!context.folder.open_for_reading(from, in).ok()) return false;
  std::vector<char> buffer(1 << 16);
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    to.write(buffer.data(), in.gcount());
  }
  return true;
}

// Several files onto one file: their bytes joined in listing order.
int join_into_file(ShellContext& context, const Sources& sources, const fs::path& target) {
  std::ofstream out;
  if (!context.folder.open_for_writing(target, out, false).ok()) {
    context.error(shell_message::access_denied);
    return 0;
  }
  for (const auto& source : sources.files) {
    if (source.host == target) continue;  // its old bytes are gone already
    if (sources.show_names) context.out.line(source.shown);
    if (!append_file(context, source.host, out)) context.error(shell_message::access_denied);
  }
  if (context.folder.finish_writing(target, out).ok()) return 1;
  context.error(shell_message::access_denied);
  return 0;
}

int copy_to_file(ShellContext& context, const Sources& sources, const fs::path& target) {
  if (sources.files.size() > 1) return join_into_file(context, sources, target);
  const Source& source = sources.files.front();
  if (sources.show_names) context.out.line(source.shown);
  if (source.host == target) {
    context.error(shell_message::onto_itself);
    return 0;
  }
  if (!context.folder.copy_file(source.host, target).ok()) {
    context.error(shell_message::access_denied);
    return 0;
  }
  return 1;
}

}  // namespace

void run_copy(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.messages, arguments, {"y", "-y", "b", "v"}, switches, operands))
    return;
  if (operands.empty() || operands.size() > 2) return context.error(shell_message::syntax_error);
  auto sources = collect_sources(context, operands[0]);
  auto destination =
      sources ? find_destination(context, operands.size() > 1 ? operands[1] : "") : std::nullopt;
  if (!sources || !destination) return report(context, 0);
  report(context, destination->is_folder ? copy_into_folder(context, *sources, destination->host)
                                         : copy_to_file(context, *sources, destination->host));
}
