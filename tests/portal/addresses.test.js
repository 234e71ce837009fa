// What the portal answers at each address, over plain HTTP.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { describe, it } from 'node:test';
import { portalUrl } from './support/browser.js';

// The addresses the client opens: four link signs and the login page, plus the game address the
// login page hands over to.
const DOCUMENTED = [
  '/index/navigation?type=mainsite',
  '/index/navigation?type=forum',
  '/index/navigation?type=payment',
  '/ventmar/',
  '/ventmar-client/',
  '/game/?player=Aldric&vantorclient=1',
];

const UNKNOWN = [
  '/nope',
  '/index/navigation?type=unknown',
  '/index/navigation',
  '/ventmar-client',
  '/static/../portal.py',
  '/favicon.ico',
];

// Sends the path exactly as written (fetch would tidy away "..").
function send(method, path) {
  const { hostname, port } = new URL(portalUrl());
  return new Promise((resolve, reject) => {
    const req = request({ method, hostname, port, path, timeout: 5000 }, (res) => {
      const chunks = [];
      res.on('data', (chunk) => chunks.push(chunk));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString('utf8') }));
    });
    req.on('timeout', () => req.destroy(new Error(`${method} ${path} timed out`)));
    req.on('error', reject);
    req.end();
  });
}

describe('documented addresses', () => {
  for (const path of DOCUMENTED) {
    it(`GET ${path} answers 200 with a fresh HTML page`, async () => {
      const answer = await send('GET', path);
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-type'], 'text/html; charset=utf-8');
      assert.equal(answer.headers['cache-control'], 'no-store');
      assert.match(answer.body, /^<!DOCTYPE html>/);
    });

    it(`HEAD ${path} answers like GET without a body`, async () => {
      const [head, get] = await Promise.all([send('HEAD', path), send('GET', path)]);
      assert.equal(head.status, 200);
      assert.equal(head.body, '');
      assert.equal(head.headers['content-length'], String(Buffer.byteLength(get.body)));
    });
  }

  it('the three navigation pages differ from each other', async () => {
    const bodies = await Promise.all(DOCUMENTED.slice(0, 3).map(async (path) => (await send('GET', path)).body));
    assert.equal(new Set(bodies).size, 3);
  });
});

describe('unknown addresses', () => {
  for (const path of UNKNOWN) {
    it(`GET ${path} answers the 404 page`, async () => {
      const answer = await send('GET', path);
      assert.equal(answer.status, 404);
      assert.equal(answer.headers['content-type'], 'text/html; charset=utf-8');
      assert.match(answer.body, /Lost at sea/);
    });
  }

  it('the bare portal address leads to the home page', async () => {
    const answer = await send('GET', '/');
    assert.equal(answer.status, 302);
    assert.equal(answer.headers.location, '/index/navigation?type=mainsite');
  });
});
