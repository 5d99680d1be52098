#include "render/group_rendering.h"

#include <string>
#include <string_view>

#include "files/line_file.h"
#include "files/text.h"
#include "render/page_files.h"
#include "render/page_renderer.h"
#include "shell/listing.h"

namespace {

// Work folder wrd_24.
constexpr std::string_view list_folders = "dir /b *.  > dir_01.txt";
constexpr std::string_view folder_listing = "dir_01.txt";
constexpr std::string_view work_folder_name = "wrd_24";
constexpr std::string_view fill_work_folder = "dir > wrd_24\\f_01.txt";
constexpr std::string_view empty_work_folder = "del /q wrd_24\\*.txt > out_null.list";
constexpr std::string_view make_work_folder = "md wrd_24 > out_null.list";
constexpr std::string_view keep_lists = "copy wrd_24*.txt wrd_24\\ > out_null.list";
constexpr std::string_view restore_lists = "copy wrd_24\\*.txt > out_null.list";

// Per page: "copy " + ... + " > out_null.list".
constexpr std::string_view copy_verb = "copy ";
constexpr std::string_view to_sink = " > out_null.list";

}  // namespace

void prepare_rendering(Shell& shell) {
  if (folder_listed(shell, list_folders, folder_listing, work_folder_name)) {
    shell.run_command(fill_work_folder);
    shell.run_command(empty_work_folder);
  } else {
    shell.run_command(make_work_folder);
  }
  shell.run_command(keep_lists);
  shell.run_command(restore_lists);
}

namespace {

std::string copy_command(std::string_view from, std::string_view to) {
  return std::string(copy_verb) + std::string(from) + " " + std::string(to) + std::string(to_sink);
}

// Keeps the prepared page under its "_01" name, then puts the rendered page
// in its place.
void replace_prepared_page(Shell& shell, const std::string& page) {
  shell.run_command(copy_command(page, kept_page_name(page)));
  shell.run_command(copy_command(rendered_page_name(page), trim_blanks(page)));
}

}  // namespace

void render_group(const Run& run, Shell& shell, int group,
                  const std::function<void()>& page_rendered) {
  RenderSettings settings{{run.font_color, run.font_size, run.find_word}, group};
  render_group_pages(shell.folder(), settings, [&](const std::string& page) {
    replace_prepared_page(shell, page);
    if (page_rendered) page_rendered();
  });
}
