/*
 * Implements the fixture helpers that do more than forward to TempFolder: writing through the
 * folder layer, CR LF line files, filtering the tree by a prefix, seeding entries from a short
 * notation, capturing one command's console lines and filling in the root path.
 */
#include "test_support/program_folder_fixture.h"

#include "files/line_file.h"
#include "test_support/test_text.h"

void ProgramFolderFixture::make(std::string_view name, std::string_view bytes) {
  LineWriter(folder, name).write_raw(bytes);
}

void ProgramFolderFixture::write_lines(std::string_view name,
                                       const std::vector<std::string>& lines) const {
  write(name, crlf_joined(lines));
}

std::vector<std::string> ProgramFolderFixture::lines(std::string_view name) const {
  return crlf_lines(read(name));
}

std::vector<std::string> ProgramFolderFixture::files_in(const std::string& prefix) const {
  std::vector<std::string> names;
  for (const auto& entry : tree()) {
    // The strict size test leaves out the entry equal to the prefix itself, such as "txt_in/" for
    // the folder.
    if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0) {
      names.push_back(entry.substr(prefix.size()));
    }
  }
  return names;
}

void ProgramFolderFixture::seed(const std::vector<std::string>& entries) const {
  for (const auto& entry : entries) {
    std::size_t equals = entry.find('=');
    // A trailing "/" is checked first and wins over any "="; otherwise the name ends at the first
    // "=", so the content may hold more of them.
    if (!entry.empty() && entry.back() == '/')
      make_folder(entry);
    else if (equals == std::string::npos)
      write(entry, "x");
    else
      write(entry.substr(0, equals), entry.substr(equals + 1));
  }
}

std::vector<std::string> ProgramFolderFixture::run_command(std::string_view line) {
  // Only the console lines added by this command are returned, counted from the size before it.
  std::size_t before = console.lines().size();
  shell.run_command(line);
  std::vector<std::string> lines = console.lines();
  return {lines.begin() + static_cast<long>(before), lines.end()};
}

std::string ProgramFolderFixture::with_root(std::string text) const {
  const std::string marker = "{root}";
  // Every "{root}" is replaced, not only the first.
  for (std::size_t at; (at = text.find(marker)) != std::string::npos;) {
    text.replace(at, marker.size(), folder.root_text());
  }
  return text;
}
