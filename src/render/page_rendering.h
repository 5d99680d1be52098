// Rewrites every page of every page group into its rendered form: highlight
// script, Before/Next/Content navigation, a span per word occurrence and,
// when `find_word` is on, the occurrence link lists.
//
// The pages are handed out one at a time, in group order, to every thread
// that calls render_pages: the pages share no file, so two threads render
// side by side. replace_prepared_pages puts each rendered page in the place
// of its prepared one, through the command interpreter, in page order as the
// pages are done.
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
  // the rendered page in its place, in group and page order, up to the first
  // page not yet done; on the thread that owns `shell`. Called again once
  // every page is done, it replaces the rest.
  void replace_prepared_pages(Shell& shell);

 private:
  enum State : char { waiting, rendered, left_alone };
  struct Page {
    std::uint32_t page = 0;
    int group = 0;
  };

  const Run& run_;
  const WordLists& lists_;
  PageNeighbours neighbours_;
  std::vector<Page> pages_;
  std::vector<std::atomic<char>> states_;
  std::atomic<std::size_t> next_{0};
  std::atomic<long long> rendered_{0};
  std::size_t replaced_ = 0;  // pages done with, from the first
};
