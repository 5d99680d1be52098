// Converts every work file of txt_wrk into a plain page in htm_wrk (the text
// in a preformatted block), lists the pages, shows "number of files =" and
// asks whether to go on (a developer folder goes on by itself). Each input
// that is not valid UTF-8 is named on the console and noted in
// `run.not_utf8_inputs`.
#pragma once

#include <string_view>

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

// Begins the line that names an input that is not valid UTF-8.
constexpr std::string_view not_utf8_notice = "not valid UTF-8, shown as bytes: ";

void convert_inputs_to_pages(Run& run, Console& console, Shell& shell);
