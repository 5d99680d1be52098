// Measures how long headless Chromium takes to load pages of a document base from file://,
// up to the load event; a page not loaded within the limit is reported as such.
// Usage: node load_time.js [--limit SECONDS] FILE...
'use strict';
const { launch, file_url, load_seconds } = require('./browser');

async function timed_load(browser, file, limit_ms) {
  const page = await browser.newPage();
  try {
    const seconds = await load_seconds(page, file_url(file), limit_ms);
    return seconds === null ? `not loaded after ${limit_ms / 1000} s` : `${seconds.toFixed(1)} s`;
  } finally {
    await page.close();
  }
}

(async () => {
  const args = process.argv.slice(2);
  let limit_ms = 120000;
  if (args[0] === '--limit') limit_ms = Number(args.splice(0, 2)[1]) * 1000;
  const browser = await launch();
  for (const file of args) console.log(`${file}: ${await timed_load(browser, file, limit_ms)}`);
  await browser.close();
})();
