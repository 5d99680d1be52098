// Swaps two folders' names, so that a finished folder takes the place of the
// one that readers use. One twin per system.
#pragma once

#include <filesystem>
#include <system_error>

// After the call `a` names what `b` named and the other way round. Where the
// system can, in one step: a reader of either name sees the old folder or the
// new one, never none. Elsewhere in three renames through aside_name(a).
std::error_code exchange_folders(const std::filesystem::path& a, const std::filesystem::path& b);

// The exchange in three renames through aside_name(a), for systems and disks
// without a one-step exchange. When the second rename fails, the first is
// undone: both folders keep their names.
std::error_code exchange_by_renames(const std::filesystem::path& a, const std::filesystem::path& b);

// Where the three renames keep `a` meanwhile: `a` + "~".
std::filesystem::path aside_name(const std::filesystem::path& a);

// Whether the entries of the folder can be removed (the system allows
// deleting them); an error with the system's reason when not.
std::error_code folder_contents_removable(const std::filesystem::path& folder);

// After a run stopped within the three renames: `b` is given the folder set
// aside when it has none, else what was set aside is removed.
void finish_interrupted_exchange(const std::filesystem::path& a, const std::filesystem::path& b);
