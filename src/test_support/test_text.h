// Reading files and cutting text into lines, for tests: the one whole-file
// reader and the one CR LF line splitter and joiner the tests share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The bytes of a file; empty when it is missing.
std::string file_bytes(const std::filesystem::path& file);

// The lines, each followed by CR LF.
std::string crlf_joined(const std::vector<std::string>& lines);

// `text` without the "<div>" and "</div>" tags that cut pages into blocks.
std::string without_blocks(std::string text);

// The lines of `text`, each ended there by CR LF; a last line without one is
// kept with "(no line end)" after it, so that a test sees the missing end.
std::vector<std::string> crlf_lines(const std::string& text);
