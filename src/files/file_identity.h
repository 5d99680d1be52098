// What the system knows of a stored file behind its names: how many names it
// has and whether two names lead to it; and which file is the running
// program. std::filesystem answers the first two wrongly on some systems
// (MinGW reports one name and one identity for every file), and the third not
// at all, so each system has its own twin.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// The number of names of the stored file; nothing when it cannot be read
// (e.g. no such file).
std::optional<std::uintmax_t> stored_file_names(const std::filesystem::path& path);

// Whether both paths lead to one stored file (false when either is missing).
bool same_stored_file(const std::filesystem::path& a, const std::filesystem::path& b);

// The file of the running program, as the system names it; nothing when the
// system does not tell.
std::optional<std::filesystem::path> running_program_file();
