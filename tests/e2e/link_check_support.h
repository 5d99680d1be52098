// A link checker for a generated document base: every local link must name an
// existing file of the folder, and every fragment an element id of that file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The broken links of every .htm file of `folder`, one text per broken link.
std::vector<std::string> broken_links(const std::filesystem::path& folder);
