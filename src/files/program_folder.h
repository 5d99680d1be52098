// The program folder as every phase and the command interpreter see it.
//
// Paths are written as the command lines write them: "\" (or "/") separates
// folders, relative paths start at the program folder, and names compare
// without regard to ASCII letter case: an exact match wins, otherwise the
// first case-insensitive match in listing order. Absolute paths are accepted
// when they lead into the program folder. Nothing outside the program folder
// can be reached: such a path does not resolve.
//
// This is the only code that knows about host paths. One ProgramFolder may serve
// several threads at once, each working on files of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The most bytes one name of a folder entry may hold on the usual file
// systems; a longer name cannot be made.
constexpr std::size_t longest_name_bytes = 255;

struct FolderEntry {
  std::string name;
  bool is_folder = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
};

class ProgramFolder {
 public:
  // `root` must name an existing folder.
  explicit ProgramFolder(const std::filesystem::path& root);

  const std::filesystem::path& root() const { return root_; }
  // The program folder's full path as text.
  std::string root_text() const;

  // Host path of a command-style path, or nothing when the path leads outside
  // the program folder or is empty. Components that do not exist are kept as
  // written, so the result also names files and folders still to be made.
  std::optional<std::filesystem::path> resolve(std::string_view path) const;

  // Host path of the existing entry `name` (one name, taken literally even when
  // it holds a backslash) of a host folder, matched as resolve matches one
  // component; nothing when there is no such entry.
  std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder,
                                                  std::string_view name) const;

  // Entries of a host folder in listing order (case_folded_order of run/text.h); empty when it is
  // no folder. With `wanted`, only the entries whose names it accepts (their sizes and times are
  // read for these alone).
  std::vector<FolderEntry> list(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view)>& wanted = {}) const;

  bool is_file(const std::filesystem::path& host) const;
  bool is_folder(const std::filesystem::path& host) const;

  // File operations on host paths (from resolve). Each returns false on failure.
  bool open_for_reading(const std::filesystem::path& host, std::ifstream& stream) const;
  bool open_for_writing(const std::filesystem::path& host, std::ofstream& stream, bool append);
  // Never removes the running program's own file (as Windows refuses to),
  // whatever pattern of a clean-up its name matches.
  bool remove_file(const std::filesystem::path& host);
  bool make_folder(const std::filesystem::path& host);
  bool remove_folder(const std::filesystem::path& host);
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // The copy of a work file shares the source's storage (a hard link) where
  // the disk allows it, else the bytes are copied. Either way the two names
  // read the same bytes and change apart: every write here first gives a name
  // that shares its storage a file of its own (see detach). A file of txt_in,
  // the user's, is always copied: no edit of a leftover copy may reach it.
  bool copy_file(const std::filesystem::path& from, const std::filesystem::path& to);

  // Convenience for phases: the same on command-style paths.
  bool exists(std::string_view path) const;
  // False when either path leads outside the program folder or the copy fails.
  bool copy(std::string_view from, std::string_view to);
  // Deletes each named file; one that is missing is skipped. Work files that
  // no later step reads are deleted so as soon as their last reader is done:
  // while the run is short, their bytes leave the page cache without ever
  // being written to the disk.
  void remove_files(const std::vector<std::string>& paths);

 private:
  // Case-insensitive name lookup per folder, kept in step with the changes made
  // here and rebuilt when the folder was changed from outside.
  struct NameIndex {
    std::filesystem::file_time_type stamp;
    std::unordered_map<std::string, std::vector<std::string>> by_lower_name;
  };

  // Before `host` is written: when other names share its storage, it gets a
  // file of its own, empty or (`keep_content`, for appending) with its bytes.
  // False when that fails or when `host` is a folder.
  bool detach(const std::filesystem::path& host, bool keep_content);
  bool copy_bytes(const std::filesystem::path& from, const std::filesystem::path& to);
  bool is_user_input(const std::filesystem::path& host) const;
  bool is_own_program(const std::filesystem::path& host) const;
  bool distinct_entries(const std::filesystem::path& a, const std::filesystem::path& b) const;
  std::optional<std::string> find_name(const std::filesystem::path& folder,
                                       const std::string& name) const;
  // Called with indexes_mutex_ held.
  NameIndex& fresh_index(const std::filesystem::path& folder) const;
  void note_added(const std::filesystem::path& host);
  void note_removed(const std::filesystem::path& host);
  std::optional<std::vector<std::string>> components_below_root(std::string_view path) const;

  std::filesystem::path root_;
  std::vector<std::string> root_components_;
  std::optional<std::filesystem::path> own_program_;
  // Guards indexes_; held only while an index is read or changed.
  mutable std::mutex indexes_mutex_;
  mutable std::map<std::filesystem::path, NameIndex> indexes_;
};

// UTF-8 text of a host path or name, and back.
std::string host_text(const std::filesystem::path& path);
std::filesystem::path host_path(std::string_view utf8);
