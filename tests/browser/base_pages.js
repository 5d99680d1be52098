// Lists the pages of a document base by kind: key-word index and search pages by group number,
// rendered pages by size.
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

module.exports = { group_pages, rendered_pages, largest_rendered_pages, bytes };
