// The checks before the run writes anything: the program was started from
// the folder that holds its file, and no other run is working there.
#pragma once

#include <memory>

#include "files/folder_lock.h"
#include "files/program_folder.h"
#include "run/run.h"

// Ends the run (StopRun, status 1) with "start NAME from its own folder: ..."
// when the program file named by `run.program_path` is not in the folder.
void check_started_from_own_folder(const Run& run, const ProgramFolder& folder);

// Ends the run (status 1) when a file, or a link, stands where the run needs
// one of its folders: the run never writes through a link out of the folder.
void check_work_folder_names(const ProgramFolder& folder);

// Takes the folder for this run; ends the run (status 1) while another run
// holds it. The lock is held as long as the result lives.
std::unique_ptr<FolderLock> hold_program_folder(const Run& run, const ProgramFolder& folder);

// Keeps the record of the files the program makes in its folder in
// "work_files.list", with what an earlier run left there (see MadeFiles);
// ends the run (status 1) when the record cannot be written.
void keep_record_of_work_files(ProgramFolder& folder);
