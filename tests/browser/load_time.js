// Measures how long headless Chromium takes to load pages of a document base from file://,
// up to the load event; a page not loaded within the limit is reported as such.
// Usage: node load_time.js [--limit SECONDS] FILE...
'use strict';
const path = require('node:path');
const { chromium } = require('playwright-core');

const chromium_path = process.env.CHROMIUM || '/usr/bin/chromium';
const chromium_flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

async function load_seconds(browser, file, limit_ms) {
  const page = await browser.newPage();
  const start = Date.now();
  try {
    await page.goto('file://' + path.resolve(file), { waitUntil: 'load', timeout: limit_ms });
    return ((Date.now() - start) / 1000).toFixed(1) + ' s';
  } catch (error) {
    return `not loaded after ${limit_ms / 1000} s`;
  } finally {
    await page.close();
  }
}

(async () => {
  const args = process.argv.slice(2);
  let limit_ms = 120000;
  if (args[0] === '--limit') limit_ms = Number(args.splice(0, 2)[1]) * 1000;
  const browser = await chromium.launch({ executablePath: chromium_path, args: chromium_flags });
  for (const file of args) console.log(`${file}: ${await load_seconds(browser, file, limit_ms)}`);
  await browser.close();
})();
