// Swaps two folders' names, so that a finished folder takes the place of the
// one that readers use. One twin per system.
#pragma once

#include <filesystem>
#include <system_error>

// After the call `a` names what `b` named and the other way round. Where the
// system can, in one step: a reader of either name sees the old folder or the
// new one, never none. Elsewhere in three renames through `a` + "~".
std::error_code exchange_folders(const std::filesystem::path& a, const std::filesystem::path& b);
