/*
 * Forms both per-page file names from the same stem.
 */
#include "render/page_files.h"

namespace {

// Without ".htm", find gives npos and the stem is the whole name.
std::string page_stem(std::string_view page) {
  return std::string(page.substr(0, page.find(".htm")));
}

}  // namespace

std::string rendered_page_name(std::string_view page) { return page_stem(page) + "_02.htm"; }

std::string kept_page_name(std::string_view page) { return page_stem(page) + "_01.htm"; }
