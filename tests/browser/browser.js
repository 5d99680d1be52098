// Starts the headless Chromium the browser tools share, and loads pages from file:// into it.
'use strict';
const path = require('node:path');
const { chromium } = require('playwright-core');

const chromium_path = process.env.CHROMIUM || '/usr/bin/chromium';
// Without the background-networking flags Chromium keeps dialling out, which a closed network refuses.
const chromium_flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

function launch() {
  return chromium.launch({ executablePath: chromium_path, args: chromium_flags });
}

function file_url(file) {
  return 'file://' + path.resolve(file);
}

// Seconds from the start of navigation to the load event, or null when the page did not load
// within limit_ms.
async function load_seconds(page, address, limit_ms) {
  const start = Date.now();
  try {
    await page.goto(address, { waitUntil: 'load', timeout: limit_ms });
    return (Date.now() - start) / 1000;
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    return null;
  }
}

module.exports = { launch, file_url, load_seconds };
