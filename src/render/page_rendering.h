// Rewrites every page of every page group into its rendered form: highlight
// script, Before/Next/Content navigation, a span per word occurrence and,
// when `find_word` is on, the occurrence link lists.
//
// The pages are handed out one at a time, in group order, to every thread
// that calls render_pages: the pages share no file, so two threads render
// side by side. Then replace_prepared_pages puts each rendered page in the
// place of its prepared one, through the command interpreter.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "render/page_neighbours.h"
#include "render/page_renderer.h"
#include "run/run.h"
#include "shell/shell.h"
#include "worklists/word_lists.h"

class PageRendering {
 public:
  PageRendering(const Run& run, const WordLists& lists);

  // Renders pages until none is left or a file operation has failed;
  // `page_rendered` is called after each page this thread rendered.
  void render_pages(const std::function<void()>& page_rendered = {});
  long long pages_rendered() const { return rendered_; }

  // Keeps each rendered page's prepared page under its "_01" name and puts
  // the rendered page in its place, in group and page order; on the thread
  // that owns `shell`, once every page is rendered.
  void replace_prepared_pages(Shell& shell) const;

 private:
  struct Page {
    std::uint32_t page = 0;
    int group = 0;
    bool rendered = false;
  };

  const Run& run_;
  const WordLists& lists_;
  PageNeighbours neighbours_;
  std::vector<Page> pages_;
  std::atomic<std::size_t> next_{0};
  std::atomic<long long> rendered_{0};
};
