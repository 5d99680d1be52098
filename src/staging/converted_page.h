// One converted page: the lines of a work file inside a preformatted block.
#pragma once

#include <string_view>

#include "files/program_folder.h"

// What becomes of "&", "<" and ">" in the text: live markup, or shown as
// written (the entities "&amp;", "&lt;" and "&gt;").
enum class Markup { live, escaped };

// Writes `page_path` (command-style, created or emptied): the 9 head lines
// with `page_path` as the title, every line of `text_path` with its trailing
// blanks removed (LF, CR LF and a lone CR all end a line), then the 3 closing
// lines; every line ends with CR LF. The text is read through TextDecoder (a
// byte-order mark dropped, UTF-16 made UTF-8); with Markup::escaped its
// "&", "<" and ">" become entities; nothing else changes. The text is
// streamed in blocks, so a line of any length costs no memory. A missing
// text file gives the frame alone.
//
// Returns false when the text was not valid UTF-8 (it is copied as its bytes).
bool write_converted_page(ProgramFolder& folder, std::string_view text_path,
                          std::string_view page_path, Markup markup = Markup::live);
