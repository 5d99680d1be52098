/*
 * Writes a script block into a page. When the browser history is not empty, the script emits a
 * style sheet whose rules target the element named by the URL's hash. The run's font color and
 * size set those rules, and the display rule is added only when find_word is set.
 */
#include "site/highlight_script.h"

#include <string>

void write_highlight_script(LineWriter& out, const Run& run) {
  // self.location.hash includes its '#', so each rule becomes a selector such as "#id00000001_3 {
  // color: red }".
  const std::string rule = "document.writeln(self.location.hash + \" { ";
  out.write("<script language=\"javascript\">");
  out.write("if (history.length > 0)");
  out.write("{");
  out.write("document.writeln(\"<style type=\\\"text/css\\\">\");");
  out.write(rule + "color: " + run.font_color + " } \");");
  out.write(rule + "font-size: " + run.font_size + " } \");");
  out.write(rule + "font-weight: bold } \");");
  // The inline display rule is written only for runs with find_word set.
  if (run.find_word) out.write(rule + "display: inline } \");");
  out.write("document.writeln(\"</style>\");");
  out.write("}");
  out.write("</script>");
}
