// Developer mode: a run from a developer's test folder goes past the
// "number of files" prompt by itself.
#pragma once

#include "shell/shell.h"

// Runs "cd > key.select.txt" and answers yes when a line of it, lower-cased,
// holds both "quorvane_delovni" and "txt_quorvane_". Asked afresh each time.
bool in_developer_folder(Shell& shell);
