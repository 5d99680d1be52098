/*
 * Sends lines to the console, to an open file or nowhere. Switching destination, and the
 * destructor, first hand any current file to the folder's finish_writing, whose result is dropped
 * here.
 */
#include "shell/shell_output.h"

ShellOutput::~ShellOutput() { finish_file(); }

void ShellOutput::finish_file() {
  if (target_) (void)folder_.finish_writing(*target_, file_);
}

void ShellOutput::redirect(std::ofstream stream, const std::filesystem::path& host) {
  finish_file();
  file_ = std::move(stream);
  target_ = host;
  discard_ = false;
}

void ShellOutput::discard() {
  finish_file();
  target_.reset();
  discard_ = true;
}

void ShellOutput::line(std::string_view text) {
  if (discard_) return;
  if (!target_) {
    console_.line(text);
    return;
  }
  file_.write(text.data(), static_cast<std::streamsize>(text.size()));
  file_.write("\r\n", 2);
}
