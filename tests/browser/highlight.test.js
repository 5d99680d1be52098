// Opens a generated document base in headless Chromium and checks word highlighting: a rendered
// page opened at a word id, a double-click on a word, a search page opened at one occurrence.
// Usage: node highlight.test.js DOCUMENT_BASE_FOLDER ARTEFACT_FOLDER
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { serve_folder } = require('./static_server');
const {
  highlight, looks, assert_highlighted, assert_unchanged, assert_list_shown, assert_list_hidden,
} = require('./page_looks');

const [base_folder, artefact_folder] = process.argv.slice(2);
const chromium_path = process.env.CHROMIUM || '/usr/bin/chromium';
// Without the background-networking flags Chromium keeps dialling out, which a closed network refuses.
const chromium_flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
const word_spans = 'span[ondblclick]';
const link_lists = 'span[hidden]';
const occurrence_spans = 'span[id^="id"]';
const load_timeout_ms = 15000;

const session = {};

function rendered_pages(folder) {
  return fs.readdirSync(folder).filter((name) => /^page_\d+\.htm$/.test(name)).sort();
}

async function open(address) {
  const page = await session.context.newPage();
  await page.goto(session.server.url + address, { waitUntil: 'load' });
  return page;
}

async function plain_looks(page) {
  return { words: await looks(page, word_spans), lists: await looks(page, link_lists) };
}

function counts_by_id(items) {
  const counts = new Map();
  items.forEach(({ id }) => counts.set(id, (counts.get(id) || 0) + 1));
  return counts;
}

// The first rendered page that holds a word twice: that word, another word, and the page's plain look.
async function choose_page_and_words() {
  for (const page_name of rendered_pages(base_folder)) {
    const page = await open(page_name);
    const plain = await plain_looks(page);
    await page.close();
    const counts = [...counts_by_id(plain.words)].sort((a, b) => b[1] - a[1]);
    if (counts.length >= 2 && counts[0][1] >= 2) {
      return { page_name, word_id: counts[0][0], other_id: counts[1][0], plain };
    }
  }
  throw new Error(`no rendered page in ${base_folder} holds a word twice and another word`);
}

// A page opened at word_id shows that word highlighted with its link lists, and nothing else changed.
async function assert_word_highlighted(page, word_id, plain, where) {
  const { words, lists } = await plain_looks(page);
  const is_word = (look) => look.id === word_id;
  const occurrences = words.filter(is_word);
  assert.ok(occurrences.length > 0, `${where}: no occurrence of ${word_id}`);
  occurrences.forEach((look) => assert_highlighted(look, where));
  assert_unchanged(plain.words.filter((look) => !is_word(look)), words.filter((look) => !is_word(look)), where);
  const own_lists = lists.filter(is_word);
  assert.ok(own_lists.length > 0, `${where}: no link list of ${word_id}`);
  own_lists.forEach((look) => assert_list_shown(look, where));
  lists.filter((look) => !is_word(look)).forEach((look) => assert_list_hidden(look, where));
  return occurrences.length;
}

async function save_screenshot(page, name) {
  fs.mkdirSync(artefact_folder, { recursive: true });
  await page.screenshot({ path: path.join(artefact_folder, name) });
}

before(async () => {
  assert.ok(base_folder && artefact_folder, 'usage: highlight.test.js DOCUMENT_BASE_FOLDER ARTEFACT_FOLDER');
  assert.ok(fs.existsSync(path.join(base_folder, 's_1.htm')), `${base_folder} holds no s_1.htm`);
  session.server = await serve_folder(base_folder);
  session.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-profile-'));
  session.context = await chromium.launchPersistentContext(session.profile, {
    executablePath: chromium_path, headless: true, args: chromium_flags,
    viewport: { width: 1000, height: 700 },
  });
  session.context.setDefaultTimeout(load_timeout_ms);
  session.choice = await choose_page_and_words();
});

after(async () => {
  if (session.context) await session.context.close();
  if (session.server) await session.server.close();
  if (session.profile) fs.rmSync(session.profile, { recursive: true, force: true });
});

test('a rendered page opened without a word id highlights nothing and hides every link list', () => {
  const { page_name, plain } = session.choice;
  assert.ok(plain.lists.length > 0, `${page_name} has no link lists`);
  plain.lists.forEach((look) => assert_list_hidden(look, page_name));
  plain.words.forEach((look) => assert.notEqual(look.colour, highlight.colour, `${page_name}: ${look.id} is highlighted`));
});

test('a rendered page opened at a word id highlights every occurrence and shows its link lists', async () => {
  const { page_name, word_id, plain } = session.choice;
  const page = await open(`${page_name}#${word_id}`);
  const where = `${page_name}#${word_id}`;
  const occurrences = await assert_word_highlighted(page, word_id, plain, where);
  assert.ok(occurrences >= 2, `${where}: ${occurrences} occurrence(s) highlighted`);
  await save_screenshot(page, 'highlight.png');
  await page.close();
});

test('a double-click on a word opens the same page at its id in a new window', async () => {
  const { page_name, other_id, plain } = session.choice;
  const page = await open(page_name);
  const [popup] = await Promise.all([
    page.waitForEvent('popup'),
    page.locator(`${word_spans}[id="${other_id}"]`).first().dblclick(),
  ]);
  await popup.waitForLoadState('load');
  assert.ok(popup.url().endsWith(`/${page_name}#${other_id}`), `popup opened ${popup.url()}`);
  await assert_word_highlighted(popup, other_id, plain, `popup ${page_name}#${other_id}`);
  await save_screenshot(popup, 'double_click.png');
  await popup.close();
  await page.close();
});

// An occurrence id of a word found at least twice on the search page, preferring the chosen word.
function choose_occurrence(spans) {
  const word_of = (id) => id.replace(/_\d+$/, '');
  const counts = counts_by_id(spans.map(({ id }) => ({ id: word_of(id) })));
  const word = counts.get(session.choice.word_id) >= 2 ? session.choice.word_id
    : [...counts].find(([, count]) => count >= 2)?.[0];
  assert.ok(word, 's_1.htm holds no word twice');
  return spans.filter(({ id }) => word_of(id) === word)[1].id;
}

test('a search page opened at an occurrence id highlights that occurrence only', async () => {
  const plain_page = await open('s_1.htm');
  const plain = await looks(plain_page, occurrence_spans);
  await plain_page.close();
  const occurrence_id = choose_occurrence(plain);
  const where = `s_1.htm#${occurrence_id}`;
  const page = await open(where);
  const spans = await looks(page, occurrence_spans);
  const is_target = (look) => look.id === occurrence_id;
  assert.equal(spans.filter(is_target).length, 1, `${where}: occurrence id is not unique`);
  assert_highlighted(spans.find(is_target), where);
  assert_unchanged(plain.filter((look) => !is_target(look)), spans.filter((look) => !is_target(look)), where);
  await save_screenshot(page, 'search.png');
  await page.close();
});

// Follows the web-search link of a word that holds "#" and "&" (the sample's signs line) without
// leaving the machine: the request to the search host is answered here, and its query must keep the
// whole word and the " site:" restriction.
async function page_with(selector) {
  const names = fs.readdirSync(base_folder).filter((name) => /^[is]_\d+\.htm$/.test(name)).sort();
  for (const name of names) {
    const page = await open(name);
    if (await page.locator(selector).count() > 0) return page;
    await page.close();
  }
  throw new Error(`no key-word index or search page of ${base_folder} holds ${selector}`);
}

test('a web-search link keeps the whole phrase and its site: restriction in the query', async () => {
  const site_link = 'a[href*="search?q="][href*="%23"][href*="site:"]';
  const page = await page_with(site_link);
  const link = page.locator(site_link).first();
  const href = await link.getAttribute('href');
  let followed = null;
  await page.route('http://www.google.com/**', (route) => {
    followed = route.request().url();
    route.fulfill({ status: 200, contentType: 'text/html', body: '<html>search</html>' });
  });
  await Promise.all([page.waitForURL('http://www.google.com/**'), link.click()]);
  assert.ok(followed, `following ${href} reached no search host`);
  const url = new URL(followed);
  assert.equal(url.hash, '', `${followed}: part of the phrase became a fragment`);
  const query = url.searchParams.get('q');
  assert.match(query, / site:www\.example\.com$/, `${followed}: no site: restriction in q="${query}"`);
  assert.ok(query.includes('C#sharp'), `${followed}: the "#" word is cut in q="${query}"`);
  await page.close();
});
