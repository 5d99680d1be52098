// Lists the pages of a document base by kind: key-word index and search pages by group number,
// rendered pages by name or size; and the pages two builds have in common.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const group_number = (name) => Number(name.match(/_(\d+)\.htm$/)[1]);

function pages_named(folder, pattern) {
  return fs.readdirSync(folder).filter((name) => pattern.test(name));
}

function group_pages(folder, letter) {
  return pages_named(folder, new RegExp(`^${letter}_\\d+\\.htm$`)).sort((a, b) => group_number(a) - group_number(b));
}

function rendered_pages(folder) {
  return pages_named(folder, /^page_\d+\.htm$/).sort();
}

function bytes(folder, name) {
  return fs.statSync(path.join(folder, name)).size;
}

function largest_rendered_pages(folder, count) {
  return rendered_pages(folder).sort((a, b) => bytes(folder, b) - bytes(folder, a)).slice(0, count);
}


// Pages compared between two builds unless named: the content list, the index of all words, the
// first group's pages and the first, a middle and the last rendered page; only those in both.
function pages_to_compare(old_folder, new_folder) {
  const rendered = rendered_pages(old_folder);
  const picked = ['files_list.htm', 'index.htm', 'i_1.htm', 's_1.htm',
    rendered[0], rendered[Math.floor(rendered.length / 2)], rendered[rendered.length - 1]];
  return [...new Set(picked)].filter((name) => name && in_both(old_folder, new_folder, name));
}

function in_both(old_folder, new_folder, name) {
  return fs.existsSync(path.join(old_folder, name)) && fs.existsSync(path.join(new_folder, name));
}

module.exports = { group_pages, rendered_pages, largest_rendered_pages, bytes, pages_to_compare, in_both };
