// Checks that the command interpreter and the text tools find, findstr and
// sort respond, by running each once on a small listing and counting the
// lines of its output file. The first tool that writes too little ends the run
// after its notice.
#pragma once

#include "console/console.h"
#include "shell/shell.h"

void check_tools(Console& console, Shell& shell);
