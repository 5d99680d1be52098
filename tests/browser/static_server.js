// Serves one folder over HTTP on the loopback interface, read-only, never outside the folder.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const content_types = { '.htm': 'text/html', '.html': 'text/html', '.txt': 'text/plain' };

function file_for(root, url) {
  const name = decodeURIComponent(new URL(url, 'http://host').pathname);
  const file = path.resolve(root, '.' + name);
  return file.startsWith(root + path.sep) ? file : null;
}

function answer(root, request, response) {
  const file = file_for(root, request.url);
  fs.readFile(file || root, (error, body) => {
    if (!file || error) {
      response.writeHead(404).end();
      return;
    }
    const type = content_types[path.extname(file).toLowerCase()] || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type }).end(body);
  });
}

// Resolves to { url, close } once the server listens on a free port.
function serve_folder(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, request, response));
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => server.close(done)),
    }));
  });
}

module.exports = { serve_folder };
