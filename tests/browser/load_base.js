// Times how long headless Chromium takes to load the pages of a document base that grow with the
// texts: every key-word index and search page, the index of all words, the content list and the
// largest rendered pages; each in a fresh tab of one browser, up to the load event.
// Usage: node load_base.js FOLDER [--pages N] [--limit SECONDS]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { launch, file_url, load_seconds } = require('./browser');
const { group_pages, largest_rendered_pages, bytes } = require('./base_pages');

function options(args) {
  const chosen = { folder: null, pages: 3, limit_s: 120 };
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--pages') chosen.pages = Number(args[++i]);
    else if (args[i] === '--limit') chosen.limit_s = Number(args[++i]);
    else chosen.folder = args[i];
  }
  if (!chosen.folder || !(chosen.pages >= 0) || !(chosen.limit_s > 0)) {
    console.error('usage: node load_base.js FOLDER [--pages N] [--limit SECONDS]');
    process.exit(2);
  }
  return chosen;
}

function pages_to_load(folder, rendered_count) {
  return [...group_pages(folder, 'i'), ...group_pages(folder, 's'), 'index.htm', 'files_list.htm',
    ...largest_rendered_pages(folder, rendered_count)].filter((name) => fs.existsSync(path.join(folder, name)));
}

async function timed_load(browser, file, limit_s) {
  const page = await browser.newPage();
  try {
    return await load_seconds(page, file_url(file), limit_s * 1000);
  } finally {
    await page.close();
  }
}

const shown = (seconds, limit_s) => (seconds === null ? `not loaded after ${limit_s} s` : `${seconds.toFixed(1)} s`);
const mb = (size) => `${(size / 1e6).toFixed(1)} MB`;

// The page that took longest; of pages not loaded, the largest.
function slowest(results) {
  const seconds = (result) => (result.seconds === null ? Infinity : result.seconds);
  const slower = (a, b) => seconds(a) > seconds(b) || (seconds(a) === seconds(b) && a.size > b.size);
  return results.reduce((worst, result) => (slower(result, worst) ? result : worst));
}

(async () => {
  const { folder, pages, limit_s } = options(process.argv.slice(2));
  const browser = await launch();
  const results = [];
  for (const name of pages_to_load(folder, pages)) {
    const size = bytes(folder, name);
    const seconds = await timed_load(browser, path.join(folder, name), limit_s);
    console.log(`${name.padEnd(16)} ${mb(size).padStart(9)}   ${shown(seconds, limit_s)}`);
    results.push({ name, size, seconds });
  }
  await browser.close();
  const worst = slowest(results);
  console.log(`slowest: ${worst.name} (${mb(worst.size)}), ${shown(worst.seconds, limit_s)}`);
})();
