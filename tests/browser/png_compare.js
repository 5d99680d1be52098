// Counts the pixels in which two PNG screenshots differ. Equal files differ in no pixel; others
// are decoded on a canvas of a blank browser page, which needs no image package.
'use strict';

async function decode_and_count({ a_base64, b_base64 }) {
  const pixels = async (base64) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    return { width: bitmap.width, height: bitmap.height, words: new Uint32Array(data.buffer) };
  };
  const [a, b] = [await pixels(a_base64), await pixels(b_base64)];
  if (a.width !== b.width || a.height !== b.height) return Math.max(a.words.length, b.words.length);
  let differing = 0;
  for (let i = 0; i < a.words.length; i++) if (a.words[i] !== b.words[i]) differing++;
  return differing;
}

// blank_page: a browser page with nothing loaded, used for decoding.
async function differing_pixels(blank_page, png_a, png_b) {
  if (png_a.equals(png_b)) return 0;
  return blank_page.evaluate(decode_and_count, { a_base64: png_a.toString('base64'), b_base64: png_b.toString('base64') });
}

module.exports = { differing_pixels };
