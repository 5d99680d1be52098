// Opens one page of a document base in a fresh tab and takes the screenshots compared between two
// builds: top, middle and end of the page, or the view the browser scrolls to for a URL fragment.
// The build time a page shows is blanked first.
'use strict';
const { load_seconds } = require('./browser');

// Ids a page can be opened at: the first word of a rendered page, the middle occurrence of a
// search page.
const anchors = {
  word: () => document.querySelector('span[ondblclick][id]')?.id ?? null,
  occurrence: () => {
    const spans = [...document.querySelectorAll('span[id^="id"]')].filter((span) => /^id\d+_\d+$/.test(span.id));
    return spans.length ? spans[Math.floor(spans.length / 2)].id : null;
  },
};

// Zeroes the digits of the build date and time near the top of a page, so that two builds made at
// different times can look the same.
function blank_build_time() {
  const stamp = /(Date \(mm-dd-yy\)|Time \(h:m:s\))\s*=\s*[\d:-]+/;
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let found = 0; found < 2 && walker.nextNode();) {
    const text = walker.currentNode;
    if (!stamp.test(text.data)) continue;
    text.data = text.data.replace(stamp, (line) => line.replace(/\d/g, '0'));
    found++;
  }
}

// Loads address into page and blanks the build time; false when it does not load in time.
async function open_blanked(page, address, timeout_ms) {
  if (await load_seconds(page, address, timeout_ms) === null) return false;
  await page.evaluate(blank_build_time);
  return true;
}

async function shot(page, timeout_ms) {
  return page.screenshot({ timeout: timeout_ms });
}

async function scrolled_shot(page, fraction, timeout_ms) {
  await page.evaluate((part) => window.scrollTo(0, document.documentElement.scrollHeight * part), fraction);
  return shot(page, timeout_ms);
}

// { height, shots: { top, middle, end }, anchor } or null when the page does not load in time.
// anchor_kind names the id looked up for a later view at a fragment (or is null).
async function whole_page_views(context, address, timeout_ms, anchor_kind) {
  const page = await context.newPage();
  try {
    if (!await open_blanked(page, address, timeout_ms)) return null;
    const height = await page.evaluate(() => document.documentElement.scrollHeight);
    const shots = {
      top: await scrolled_shot(page, 0, timeout_ms),
      middle: await scrolled_shot(page, 0.5, timeout_ms),
      end: await scrolled_shot(page, 1, timeout_ms),
    };
    const anchor = anchor_kind ? await page.evaluate(anchors[anchor_kind]) : null;
    return { height, shots, anchor };
  } finally {
    await page.close();
  }
}

// The screenshot of a page opened at address#id, as the browser scrolls it; null when not loaded.
async function fragment_view(context, address, id, timeout_ms) {
  const page = await context.newPage();
  try {
    if (!await open_blanked(page, `${address}#${id}`, timeout_ms)) return null;
    return await shot(page, timeout_ms);
  } finally {
    await page.close();
  }
}

module.exports = { whole_page_views, fragment_view };
