// Compares what the pages of two builds of a document base show: screenshots of the same page of
// both at the same viewport (top, middle, end; a rendered page opened at its first word; a search
// page opened at an occurrence) and the page heights. Prints the differing pixels per screenshot
// and a total, keeps the differing pairs, and exits with 1 when anything differs or did not load.
// Usage: node compare_looks.js OLD_FOLDER NEW_FOLDER SHOT_FOLDER [--timeout SECONDS] [--pages A,B,...]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { launch, file_url } = require('./browser');
const { pages_to_compare, in_both } = require('./base_pages');
const { whole_page_views, fragment_view } = require('./page_views');
const { differing_pixels } = require('./png_compare');

const viewport = { width: 1280, height: 900 };
const usage = 'usage: node compare_looks.js OLD_FOLDER NEW_FOLDER SHOT_FOLDER [--timeout SECONDS] [--pages A,B,...]';

function options(args) {
  const chosen = { folders: [], timeout_s: 180, pages: null };
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--timeout') chosen.timeout_s = Number(args[++i]);
    else if (args[i] === '--pages') chosen.pages = args[++i].split(',').filter(Boolean);
    else chosen.folders.push(args[i]);
  }
  if (chosen.folders.length !== 3 || !(chosen.timeout_s > 0)) {
    console.error(usage);
    process.exit(2);
  }
  const [old_folder, new_folder, shot_folder] = chosen.folders;
  return { old_folder, new_folder, shot_folder, timeout_ms: chosen.timeout_s * 1000, pages: chosen.pages };
}

function chosen_pages(run, named) {
  if (!named) return pages_to_compare(run.old_folder, run.new_folder);
  const missing = named.filter((name) => !in_both(run.old_folder, run.new_folder, name));
  missing.forEach((name) => console.log(`${name}: not in both document bases, skipped`));
  return named.filter((name) => !missing.includes(name));
}

const anchor_kind = (name, search_page) =>
  (/^page_\d+\.htm$/.test(name) ? 'word' : name === search_page ? 'occurrence' : null);

async function compare_shots(run, name, label, old_png, new_png) {
  const differing = await differing_pixels(run.blank_page, old_png, new_png);
  console.log(`${name.padEnd(16)} ${label.padEnd(22)} ${differing} differing pixels`);
  run.tally.shots++;
  if (differing === 0) return;
  run.tally.pixels += differing;
  run.tally.differing_shots++;
  const stem = path.join(run.shot_folder, `${name}_${label.replace('#', 'at_')}`);
  fs.writeFileSync(`${stem}_old.png`, old_png);
  fs.writeFileSync(`${stem}_new.png`, new_png);
}

function not_loaded(run, name, label, versions) {
  const which = versions.filter(([, views]) => !views).map(([version]) => version).join(' and ');
  console.log(`${name.padEnd(16)} ${label.padEnd(22)} not loaded in ${which} after ${run.timeout_ms / 1000} s`);
  run.tally.not_loaded.push(`${name}${label === 'page' ? '' : ' ' + label}`);
}

async function compare_fragment(run, name, id) {
  const label = `#${id}`;
  const old_png = await fragment_view(run.context, file_url(path.join(run.old_folder, name)), id, run.timeout_ms);
  const new_png = await fragment_view(run.context, file_url(path.join(run.new_folder, name)), id, run.timeout_ms);
  if (!old_png || !new_png) return not_loaded(run, name, label, [['old', old_png], ['new', new_png]]);
  return compare_shots(run, name, label, old_png, new_png);
}

async function compare_page(run, name) {
  const views = async (folder, kind) =>
    whole_page_views(run.context, file_url(path.join(folder, name)), run.timeout_ms, kind);
  const old_views = await views(run.old_folder, anchor_kind(name, run.search_page));
  const new_views = await views(run.new_folder, null);
  if (!old_views || !new_views) return not_loaded(run, name, 'page', [['old', old_views], ['new', new_views]]);
  const same_height = old_views.height === new_views.height;
  console.log(`${name.padEnd(16)} ${'scrollHeight'.padEnd(22)} ${old_views.height} / ${new_views.height}${same_height ? '' : ' DIFFERS'}`);
  if (!same_height) run.tally.height_differs.push(name);
  for (const label of ['top', 'middle', 'end']) {
    await compare_shots(run, name, label, old_views.shots[label], new_views.shots[label]);
  }
  if (old_views.anchor) await compare_fragment(run, name, old_views.anchor);
}

function report(tally) {
  console.log(`total: ${tally.pixels} differing pixels in ${tally.differing_shots} of ${tally.shots} screenshot pairs`);
  if (tally.height_differs.length) console.log(`scrollHeight differs: ${tally.height_differs.join(', ')}`);
  if (tally.not_loaded.length) console.log(`not compared (not loaded): ${tally.not_loaded.join(', ')}`);
  const differs = tally.pixels > 0 || tally.height_differs.length > 0;
  if (differs) console.log('the pages do not look the same');
  else if (tally.not_loaded.length) console.log('no difference seen, but not every page was compared');
  else console.log('the pages look the same');
  return !differs && !tally.not_loaded.length;
}

(async () => {
  const run = options(process.argv.slice(2));
  const pages = chosen_pages(run, run.pages);
  run.search_page = pages.find((name) => /^s_\d+\.htm$/.test(name));
  run.tally = { pixels: 0, shots: 0, differing_shots: 0, height_differs: [], not_loaded: [] };
  fs.mkdirSync(run.shot_folder, { recursive: true });
  const browser = await launch();
  run.context = await browser.newContext({ viewport });
  run.blank_page = await run.context.newPage();
  for (const name of pages) await compare_page(run, name);
  await browser.close();
  process.exit(report(run.tally) ? 0 : 1);
})();
