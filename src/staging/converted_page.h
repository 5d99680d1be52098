// One converted page: the lines of a work file inside a preformatted block.
#pragma once

#include <string_view>

#include "files/program_folder.h"

// Writes `page_path` (command-style, created or emptied): the 9 head lines
// with `page_path` as the title, every line of `text_path` with its trailing
// blanks removed and nothing else changed (no escaping; LF, CR LF and a lone
// CR all end a line), then the 3 closing lines; every line ends with CR LF.
// The text is streamed in blocks, so a line of any length costs no memory.
// A missing text file gives the frame alone.
void write_converted_page(ProgramFolder& folder, std::string_view text_path,
                          std::string_view page_path);
