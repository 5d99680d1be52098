// Reads the computed look of page elements and compares it with the highlight look.
'use strict';
const assert = require('node:assert/strict');

// Highlight look of the default parameters: red, 140% of the surrounding size, bold.
const highlight = { colour: 'rgb(255, 0, 0)', size_ratio: 1.4, min_weight: 700 };
const size_tolerance_px = 0.5;

// Computed look of every element matching selector, in document order.
async function looks(page, selector) {
  return page.$$eval(selector, (elements) => elements.map((element) => {
    const style = getComputedStyle(element);
    const box = element.getBoundingClientRect();
    const shown = style.display !== 'none' && box.width > 0 && box.height > 0;
    return {
      id: element.id,
      colour: style.color,
      weight: Number(style.fontWeight),
      size: parseFloat(style.fontSize),
      parent_size: parseFloat(getComputedStyle(element.parentElement).fontSize),
      display: style.display,
      shown_text: shown ? element.innerText.trim() : '',
    };
  }));
}

function assert_highlighted(look, where) {
  const what = `${where}: ${look.id}`;
  assert.equal(look.colour, highlight.colour, `${what} colour`);
  assert.ok(look.weight >= highlight.min_weight, `${what} weight ${look.weight} is not bold`);
  const wanted = look.parent_size * highlight.size_ratio;
  assert.ok(Math.abs(look.size - wanted) <= size_tolerance_px,
    `${what} size ${look.size}px, wanted ${wanted}px (${highlight.size_ratio} x ${look.parent_size}px)`);
}

// Every element keeps the colour, weight and size it has on the page opened without a word id.
function assert_unchanged(plain_looks, new_looks, where) {
  assert.equal(new_looks.length, plain_looks.length, `${where}: element count`);
  new_looks.forEach((look, i) => {
    const { colour, weight, size } = plain_looks[i];
    assert.deepEqual({ id: look.id, colour: look.colour, weight: look.weight, size: look.size },
      { id: plain_looks[i].id, colour, weight, size }, `${where}: element ${i} changed`);
  });
}

function assert_list_shown(look, where) {
  assert.notEqual(look.display, 'none', `${where}: link list ${look.id} stays hidden`);
  assert.ok(look.shown_text.length > 0, `${where}: link list ${look.id} shows no text`);
}

function assert_list_hidden(look, where) {
  assert.equal(look.display, 'none', `${where}: link list ${look.id} is shown`);
}

module.exports = { highlight, looks, assert_highlighted, assert_unchanged, assert_list_shown, assert_list_hidden };
