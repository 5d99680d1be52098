// Read-back check of a sorted line file.
#pragma once

#include <string_view>

#include "run/line_sort.h"
#include "run/work_folder.h"

// False when some line of `path` is smaller by `order` than the line before
// it; a missing file counts as in order.
bool lines_in_order(const WorkFolder& folder, std::string_view path, LineOrder order);
