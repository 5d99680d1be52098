#include "staging/converted_page.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "html/escaping.h"
#include "staging/text_decoder.h"

namespace {

constexpr std::size_t block_size = 1 << 16;

constexpr std::string_view content_type_line =
    "<meta http-equiv=\"content-type\"  content=\"text/HTML; charset=utf-8\">";

// Copies text lines right-trimmed of blanks. Blanks are held back as a count
// until a later byte of the same line shows they are not trailing.
class TrimmedLineCopier {
 public:
  explicit TrimmedLineCopier(LineWriter& out) : out_(out) {}

  void feed(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count;) {
      const std::size_t plain = plain_run(bytes + i, count - i);
      if (plain == 0) {
        take(bytes[i++]);
        continue;
      }
      take_plain(bytes + i, plain);
      i += plain;
    }
    flush();
  }

  // Ends a last line that had no line end.
  void finish() {
    if (line_open_) out_.write_raw("\r\n");
  }

 private:
  // A blank, CR or LF; plain bytes go to take_plain.
  void take(char c) {
    bool follows_cr = after_cr_;
    after_cr_ = false;
    if (c == '\n' && follows_cr) return;
    if (c == '\r' || c == '\n') {
      pending_output_ += "\r\n";
      held_blanks_ = 0;
      line_open_ = false;
      after_cr_ = c == '\r';
      return;
    }
    line_open_ = true;
    ++held_blanks_;
  }

  // The bytes up to the first blank, CR or LF: they go out as they are.
  static std::size_t plain_run(const char* bytes, std::size_t count) {
    std::size_t n = 0;
    while (n < count && bytes[n] != ' ' && bytes[n] != '\r' && bytes[n] != '\n') ++n;
    return n;
  }

  // A run of plain bytes: the blanks held before them were not trailing.
  void take_plain(const char* bytes, std::size_t count) {
    after_cr_ = false;
    line_open_ = true;
    release_held_blanks();
    pending_output_.append(bytes, count);
  }

  void release_held_blanks() {
    while (held_blanks_ > 0) {
      std::size_t count = std::min(held_blanks_, block_size);
      pending_output_.append(count, ' ');
      held_blanks_ -= count;
      if (pending_output_.size() >= block_size) flush();
    }
  }

  void flush() {
    out_.write_raw(pending_output_);
    pending_output_.clear();
  }

  LineWriter& out_;
  std::string pending_output_;
  std::size_t held_blanks_ = 0;
  bool line_open_ = false;
  bool after_cr_ = false;
};

// Replaces `text` by its form with "&", "<" and ">" as entities.
void escape_markup(std::string& text, std::string& scratch) {
  if (text.find_first_of("&<>") == std::string::npos) return;
  scratch.clear();
  append_escaped_html_text(scratch, text);
  text.swap(scratch);
}

// Decodes the text block by block, escapes its markup where asked, and
// copies its lines.
class TextCopier {
 public:
  TextCopier(LineWriter& out, Markup markup) : lines_(out), markup_(markup) {}

  void feed(const char* bytes, std::size_t count) {
    decoded_.clear();
    decoder_.feed(bytes, count, decoded_);
    pass_on();
  }

  // Returns whether the text was valid UTF-8.
  bool finish() {
    decoded_.clear();
    decoder_.finish(decoded_);
    pass_on();
    lines_.finish();
    return decoder_.valid_utf8();
  }

 private:
  void pass_on() {
    if (markup_ == Markup::escaped) escape_markup(decoded_, scratch_);
    lines_.feed(decoded_.data(), decoded_.size());
  }

  TextDecoder decoder_;
  TrimmedLineCopier lines_;
  Markup markup_;
  std::string decoded_;
  std::string scratch_;
};

bool copy_text_lines(ProgramFolder& folder, std::string_view text_path, Markup markup,
                     LineWriter& out) {
  std::ifstream in;
  auto host = folder.resolve(text_path);
  if (!host || !folder.open_for_reading(*host, in).ok()) return true;
  TextCopier copier(out, markup);
  std::vector<char> block(block_size);
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    copier.feed(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  return copier.finish();
}

}  // namespace

bool write_converted_page(ProgramFolder& folder, std::string_view text_path,
                          std::string_view page_path, Markup markup) {
  LineWriter out(folder, page_path);
  for (std::string_view line : {std::string_view("<HTML>"), std::string_view("<head>"),
                                content_type_line, std::string_view("<title>")}) {
    out.write(line);
  }
  out.write(page_path);
  for (std::string_view line : {"</title>", "</head>", "<body>", "<pre>"}) out.write(line);
  const bool valid_utf8 = copy_text_lines(folder, text_path, markup, out);
  for (std::string_view line : {"</pre>", "</body>", "</html>"}) out.write(line);
  return valid_utf8;
}
