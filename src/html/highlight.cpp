/*
 * Writes the script that, when the page is opened, adds a style block whose rules all target the
 * page's location hash, then wraps words in spans carrying the id those rules can select.
 */
#include "html/highlight.h"

namespace {

std::string style_rule(std::string_view declaration) {
  // style_rule("color: red") gives the script line document.writeln(self.location.hash + " {
  // color: red } ");, so the hash acts as an id selector.
  return "document.writeln(self.location.hash + \" { " + std::string(declaration) + " } \");";
}

}  // namespace

void write_highlight_script(LineWriter& out, const HighlightStyle& style) {
  out.write("<script language=\"javascript\">");
  out.write("if (history.length > 0)");
  out.write("{");
  out.write(R"(document.writeln("<style type=\"text/css\">");)");
  out.write(style_rule("color: " + style.font_color));
  out.write(style_rule("font-size: " + style.font_size));
  out.write(style_rule("font-weight: bold"));
  if (style.find_word) out.write(style_rule("display: inline"));
  out.write(R"(document.writeln("</style>");)");
  out.write("}");
  out.write("</script>");
}

void write_word_span(LineWriter& out, std::string_view page, std::string_view id,
                     std::string_view word) {
  // `page`, `id` and `word` are inserted as given, with no escaping.
  out.write_parts({"<span id=\"", id, "\" type = \"text/javascript\"ondblclick = \"window.open('",
                   page, "#", id, "'); window.event.cancelbubble = true;\">", word, "</span>"});
}
