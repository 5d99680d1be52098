// The navigation blocks written before the body line (top) and before the
// line that closes the body (bottom) of a rendered page.
#pragma once

#include "files/line_file.h"
#include "render/page_neighbours.h"

enum class NavigationPlace { top, bottom };

// Writes "<br>", the Before link when there is a Before target, the Next
// link when there is a Next target, and the Content link. The top block's
// Next link ends in a blank, the bottom block's does not.
void write_navigation(LineWriter& out, const Neighbours& targets, NavigationPlace place);
