// Checks compare_looks.js on variants of one rendered page of a document base: the page itself and
// the page cut into blocks right after a <br> must look the same; cut right before a <br>, or with
// an extra <br>, it must not.
// Usage: node compare_looks.test.js DOCUMENT_BASE_FOLDER
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { rendered_pages } = require('./base_pages');

const [base_folder] = process.argv.slice(2);
const work = {};

// Wraps the body in one block and cuts it at the <br> in the middle of the body.
function cut_at_middle_br(text, cut) {
  const start = text.indexOf('<body>') + '<body>'.length;
  const end = text.lastIndexOf('</body>');
  const br = text.indexOf('<br>', Math.floor((start + end) / 2));
  const at = cut === 'after' ? br + '<br>'.length : br;
  return `${text.slice(0, start)}<div>${text.slice(start, at)}</div><div>${text.slice(at, end)}</div>${text.slice(end)}`;
}

function extra_br(text) {
  const br = text.indexOf('<br>', Math.floor(text.length / 2));
  return `${text.slice(0, br)}<br>${text.slice(br)}`;
}

// Exit status of compare_looks.js on the page against a variant made by change.
function compare_with(change) {
  const variant = fs.mkdtempSync(path.join(work.folder, 'new-'));
  fs.writeFileSync(path.join(variant, work.page), change(work.text));
  const run = spawnSync(process.execPath, [path.join(__dirname, 'compare_looks.js'), work.old, variant,
    path.join(work.folder, 'shots'), '--pages', work.page], { encoding: 'utf8' });
  return { status: run.status, output: run.stdout + run.stderr };
}

before(() => {
  assert.ok(base_folder, 'usage: compare_looks.test.js DOCUMENT_BASE_FOLDER');
  work.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'compare-looks-'));
  work.old = path.join(work.folder, 'old');
  fs.mkdirSync(work.old);
  work.page = rendered_pages(base_folder)[0];
  assert.ok(work.page, `${base_folder} holds no rendered page`);
  work.text = fs.readFileSync(path.join(base_folder, work.page), 'utf8');
  fs.writeFileSync(path.join(work.old, work.page), work.text);
});

after(() => fs.rmSync(work.folder, { recursive: true, force: true }));

test('a page compared with itself looks the same', () => {
  const { status, output } = compare_with((text) => text);
  assert.equal(status, 0, output);
});

test('blocks cut right after a <br> look the same', () => {
  const { status, output } = compare_with((text) => cut_at_middle_br(text, 'after'));
  assert.equal(status, 0, output);
});

test('blocks cut right before a <br> show an extra line', () => {
  const { status, output } = compare_with((text) => cut_at_middle_br(text, 'before'));
  assert.equal(status, 1, output);
  assert.match(output, /[1-9]\d* differing pixels/);
});

test('an extra <br> is seen', () => {
  const { status, output } = compare_with(extra_br);
  assert.equal(status, 1, output);
  assert.match(output, /[1-9]\d* differing pixels/);
});
