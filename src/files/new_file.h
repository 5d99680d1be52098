// Creates a file that is new: never opens an entry that is already there,
// a link least of all, so that no write can pass through a link the program
// did not make. One twin per system.
#pragma once

#include <filesystem>
#include <system_error>

// Creates the empty file `path`; fails ("File exists") when any entry of that
// name is there, a link included.
std::error_code create_new_file(const std::filesystem::path& path);
