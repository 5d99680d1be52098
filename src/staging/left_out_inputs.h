// Inputs the run leaves out because their names hold a line break: no line
// of a listing can carry such a name, so the interpreter's listings and
// patterns pass over it. Each one is named on the console, so that no input
// is lost without a word.
#pragma once

#include "console/console.h"
#include "files/program_folder.h"

// Prints one line per text file of txt_in whose name holds a line break.
void report_left_out_inputs(Console& console, const ProgramFolder& folder);
