// Copies the input files into txt_wrk and renames each copy to its work name
// (ASCII letters, digits and underscores before the extension; never a
// "page_" prefix). Sets the first `page_pad` from `input_count`.
#pragma once

#include "run/run.h"
#include "shell/shell.h"

void copy_inputs_to_work_names(Run& run, Shell& shell);
