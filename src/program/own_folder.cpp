/*
 * Holds the checks made before the run writes its work. The program file named at start must be
 * the same file as the one in the current folder, the folder is locked for this run, and the
 * record of made files must be writable. No work folder name may be taken by a file or a link. A
 * failing check ends the run through stop_run_failed with a message naming the entry or folder.
 */
#include "program/own_folder.h"

#include <string>
#include <system_error>

#include "console/console.h"
#include "worklists/word_lists.h"
#include "worklists/work_names.h"

namespace fs = std::filesystem;

namespace {

// The folders the run writes into; each name is checked in the program folder.
const char* const work_folder_names[] = {"htm_out", "htm_new",        "htm_in",
                                         "htm_ndx", "htm_wrk",        "txt_wrk",
                                         "wrd_24",  list_folder_name, spill_folder_name};

// A real folder, or nothing yet: the run makes it.
bool usable_as_folder(const fs::path& host) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(host, ec);
  // symlink_status looks at the entry itself, so a link to a folder fails the test. When the
  // status cannot be read, exists is false and the name counts as free.
  return !fs::exists(status) || fs::is_directory(status);
}

// The program's file as started. Windows starts "NAME.exe" when "NAME" is
// typed, and then the started name lacks the ending.
fs::path started_file(const Run& run) {
  fs::path started = host_path(run.program_path);
  std::error_code ec;
  // Example: a program started as "tool", with no file of that name, gives "tool.exe". A name that
  // exists, or already ends in .exe, is kept.
  if (fs::exists(started, ec) || started.extension() == ".exe") return started;
  return started.concat(".exe");
}

fs::path program_file_here(const Run& run, const ProgramFolder& folder) {
  // Only the file name is kept, so the result is the same name inside the program folder.
  return folder.root() / started_file(run).filename();
}

}  // namespace

void check_started_from_own_folder(const Run& run, const ProgramFolder& folder) {
  fs::path started = started_file(run);
  std::error_code ec;
  // equivalent compares the files themselves, so another spelling of the same path passes. On an
  // error it yields false and the run stops.
  if (fs::equivalent(started, program_file_here(run, folder), ec)) return;
  fs::path home = fs::absolute(started, ec).parent_path().lexically_normal();
  stop_run_failed("start " + host_text(started.filename()) +
                  " from its own folder: " + host_text(home));
}

void check_work_folder_names(const ProgramFolder& folder) {
  for (const char* name : work_folder_names) {
    auto host = folder.find_entry(folder.root(), name);
    if (!host || usable_as_folder(*host)) continue;
    stop_run_failed(host_text(host->filename()) + " in " + folder.root_text() +
                    " is a file or a link where the program needs a folder of its own: move "
                    "it away and start again.");
  }
}

std::unique_ptr<FolderLock> hold_program_folder(const Run& run, const ProgramFolder& folder) {
  auto lock = std::make_unique<FolderLock>(folder.root(), program_file_here(run, folder));
  if (!lock->held()) {
    stop_run_failed("Another run of the program is working in " + folder.root_text() +
                    "; this one ends without touching anything.");
  }
  return lock;
}

void keep_record_of_work_files(ProgramFolder& folder) {
  if (!folder.keep_record_of_made_files(work_file_record_name).ok()) {
    // The folder's own failure text is used first; the general message is used only when there is
    // none.
    stop_run_failed(
        folder.failure().value_or("Cannot write " + std::string(work_file_record_name)));
  }
}
