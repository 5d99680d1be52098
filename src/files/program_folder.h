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
//
// Every file operation returns its result. A failure of the system (not a
// missing file) while reading, writing, copying or renaming a file is also
// noted as the folder's failure. A delete is noted by the caller that needs
// it: Windows refuses to delete a file still open, as a listing being read.
// Every file the run writes is read by a later step, so the run checks
// failure() between its steps and stops on the first one. The operations are
// virtual so that a test twin can fail them.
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

#include "files/file_result.h"
#include "files/made_files.h"

// The most bytes one name of a folder entry may hold on the usual file
// systems; a longer name cannot be made.
constexpr std::size_t longest_name_bytes = 255;

struct FolderEntry {
  std::string name;
  bool is_folder = false;
  // A link (to a file or a folder): what it leads to is not the folder's own.
  bool is_link = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
};

class ProgramFolder {
 public:
  // `root` must name an existing folder.
  explicit ProgramFolder(const std::filesystem::path& root);
  virtual ~ProgramFolder() = default;
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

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

  // Entries of a host folder in listing order (case_folded_order of files/text.h); empty when it is
  // no folder. With `wanted`, only the entries whose names it accepts (their sizes and times are
  // read for these alone).
  std::vector<FolderEntry> list(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view)>& wanted = {}) const;

  bool is_file(const std::filesystem::path& host) const;
  bool is_folder(const std::filesystem::path& host) const;

  // File operations on host paths (from resolve). Opening a folder or a
  // missing file for reading is not_found. Writing through a link fails:
  // open_for_writing and copy_file refuse one, and a file that is not there
  // is created new.
  virtual FileResult open_for_reading(const std::filesystem::path& host,
                                      std::ifstream& stream) const;
  virtual FileResult open_for_writing(const std::filesystem::path& host, std::ofstream& stream,
                                      bool append);
  // Hands the bytes written to `stream` (opened by open_for_writing) to the
  // system and closes it; a write that failed before shows here too.
  virtual FileResult finish_writing(const std::filesystem::path& host, std::ofstream& stream);
  // Never removes the running program's own file (as Windows refuses to),
  // whatever pattern of a clean-up its name matches.
  virtual FileResult remove_file(const std::filesystem::path& host);
  virtual FileResult make_folder(const std::filesystem::path& host);
  virtual FileResult remove_folder(const std::filesystem::path& host);
  // Removes a folder with all it holds; a link in it is removed, never
  // followed. Nothing when there is no such folder.
  FileResult remove_tree(const std::filesystem::path& host);
  virtual FileResult rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // The copy of a work file shares the source's storage (a hard link) where
  // the disk allows it, else the bytes are copied. Either way the two names
  // read the same bytes and change apart: every write here first gives a name
  // that shares its storage a file of its own (see detach). A file of txt_in,
  // the user's, is always copied: no edit of a leftover copy may reach it.
  virtual FileResult copy_file(const std::filesystem::path& from, const std::filesystem::path& to);
  // Whether `host` is the running program's own file.
  bool is_own_program(const std::filesystem::path& host) const;

  // Puts the finished folder `fresh` in the place of the folder `published`
  // in one step where the system can (see exchange_folders), then removes
  // the folder it replaced; without `published`, renames `fresh`. When the
  // replaced folder could not be removed (a read-only folder) or the swap
  // fails and is undone, `published` stays as it was, `fresh` is removed and
  // the failure is noted. A file or link named `published` is not replaced
  // either.
  FileResult publish_folder(const std::filesystem::path& fresh,
                            const std::filesystem::path& published);
  // After a run stopped within a publish that took more than one step,
  // `published` is a whole base again (the old or the new one). Only a
  // folder set aside by a run (see made_here) is taken for such a step.
  void finish_interrupted_publish(const std::filesystem::path& fresh,
                                  const std::filesystem::path& published);

  // The record of the files made at the top of the folder (see MadeFiles):
  // every file written, copied or renamed there is noted before it is made.
  // From this call on the record is also kept in the file `record_name` of
  // the folder, with the names an earlier run left in it; a failure to keep
  // it is noted.
  FileResult keep_record_of_made_files(std::string_view record_name);
  // Whether `host` is a file at the top of the folder that a run made and
  // that is still there to delete.
  bool made_here(const std::filesystem::path& host) const;
  // Ends the record on disk; see MadeFiles::close.
  void end_record_of_made_files() { made_.close(); }

  // Convenience for phases: the same on command-style paths.
  bool exists(std::string_view path) const;
  // not_found when either path leads outside the program folder.
  FileResult copy(std::string_view from, std::string_view to);
  // Deletes each named file; one that is missing is skipped. Work files that
  // no later step reads are deleted so as soon as their last reader is done:
  // while the run is short, their bytes leave the page cache without ever
  // being written to the disk.
  void remove_files(const std::vector<std::string>& paths);

  // Notes a failed operation (`action` is e.g. "write") on `host` as the
  // folder's failure, unless one was noted before. Returns `result`.
  FileResult note(const FileResult& result, std::string_view action,
                  const std::filesystem::path& host) const;
  // The first noted failure as a message naming the file and the system's
  // reason, e.g. "Cannot write wrd_05.txt: No space left on device".
  std::optional<std::string> failure() const;

 protected:
  // Whether the files of the folder `published` can be removed once it is
  // replaced; asked before the swap, so that a folder that would stay
  // behind is never swapped in the first place.
  virtual FileResult check_replaceable(const std::filesystem::path& published);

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
  FileResult detach(const std::filesystem::path& host, bool keep_content);
  void make_room_for_new_bytes(const std::filesystem::path& host);
  // Whether `host` itself is a link (to anything, or to nothing).
  static bool is_link(const std::filesystem::path& host);
  FileResult copy_bytes(const std::filesystem::path& from, const std::filesystem::path& to);
  bool is_user_input(const std::filesystem::path& host) const;
  bool distinct_entries(const std::filesystem::path& a, const std::filesystem::path& b) const;
  std::optional<std::string> find_name(const std::filesystem::path& folder,
                                       const std::string& name) const;
  // Called with indexes_mutex_ held.
  NameIndex& fresh_index(const std::filesystem::path& folder) const;
  // Notes `host` in the record of made files when it lies at the top of
  // the folder; a failed write of the record is noted as the failure.
  FileResult record_made(const std::filesystem::path& host);
  void forget_made(const std::filesystem::path& host);
  void note_added(const std::filesystem::path& host);
  void note_removed(const std::filesystem::path& host);
  std::optional<std::vector<std::string>> components_below_root(std::string_view path) const;

  std::filesystem::path root_;
  std::vector<std::string> root_components_;
  std::optional<std::filesystem::path> own_program_;
  // Guards indexes_; held only while an index is read or changed.
  mutable std::mutex indexes_mutex_;
  mutable std::map<std::filesystem::path, NameIndex> indexes_;
  MadeFiles made_;
  std::filesystem::path made_record_;
  mutable std::mutex failure_mutex_;
  mutable std::optional<std::string> failure_;
};

// UTF-8 text of a host path or name, and back.
std::string host_text(const std::filesystem::path& path);
std::filesystem::path host_path(std::string_view utf8);
