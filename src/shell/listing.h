// The recurring patterns built on listing files: folder tests, folder
// clearing, deletion by listing and counting non-blank lines. A listing file
// that cannot be written ends the run (Shell::stop_on_failed_file) before it
// is read: an empty listing would be taken for a missing folder or file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

// Bare form: runs `listing_line` (a "dir /b *. > FILE" line writing
// `listing_file`) and tells whether a lower-cased line contains `name`.
// Containment, not equality, decides: a folder htm_in2 also satisfies a test
// for "htm_in".
bool folder_listed(Shell& shell, std::string_view listing_line, std::string_view listing_file,
                   std::string_view name);

// Long form: runs "dir *. > dir_cur.txt" and tells, for each name, whether a
// right-trimmed, lower-cased line contains it (a header line that shows a path
// containing the name counts too).
std::vector<bool> folders_listed_long(Shell& shell, const std::vector<std::string>& names);

// Removes a folder with its files: "dir > F\f_01.txt" (so that the folder
// holds a file), "del /q F\*.* > out_null.list", "rd F > out_null.list".
void clear_folder(Shell& shell, std::string_view folder);

// Runs `listing_line` (a "dir /b PATTERN > dir_01.txt" line) and deletes every
// file listed in "dir_01.txt", its name lower-cased, in the folder `folder`
// ("" for the program folder, e.g. "htm_out" for "htm_out\*.*"). A listed name
// is one entry of that folder even when it holds a backslash, so a file named
// "txt_in\a.txt" never costs the input txt_in\a.txt. Folders are not deleted.
// In the program folder itself only the files a run made are deleted
// (ProgramFolder::made_here): the user's own files there stay, whatever
// pattern their names match.
void delete_by_listing(Shell& shell, std::string_view listing_line, std::string_view folder = {});

// The lines of a listing file whose left-trimmed text is not empty.
int count_non_blank_lines(const ProgramFolder& folder, std::string_view path);
