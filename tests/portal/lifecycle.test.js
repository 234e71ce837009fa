// The portal as a process: request log, refusal of a taken port, clean stop.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { exitOf, killPortal, spawnPortal, startPortal, waitFor } from './support/portal-process.js';

describe('portal process', { timeout: 30000 }, () => {
  it('logs each request on one line of stderr', async () => {
    const portal = await startPortal();
    try {
      const before = portal.stderr.split('\n').length;
      await fetch(`${portal.url}/ventmar/`, { signal: AbortSignal.timeout(5000) });
      const line = await waitFor(() => portal.stderr.split('\n').slice(before - 1).find((l) => l.includes('GET /ventmar/')),
        'the request log line');
      assert.match(line, /"GET \/ventmar\/ HTTP\/1\.1" 200/);
    } finally {
      await killPortal(portal);
    }
  });

  it('refuses a taken port with exit code 2 and says so, leaving the running one alone', async () => {
    const first = await startPortal();
    const second = spawnPortal(first.port);
    try {
      assert.deepEqual(await exitOf(second), { code: 2, signal: null });
      assert.equal(second.stderr.trim(), `port ${first.port} is already in use on 127.0.0.1`);
      const answer = await fetch(`${first.url}/ventmar/`, { signal: AbortSignal.timeout(5000) });
      assert.equal(answer.status, 200);
    } finally {
      await killPortal(second);
      await killPortal(first);
    }
  });

  for (const signal of ['SIGINT', 'SIGTERM']) {
    it(`stops on ${signal} with exit code 0 and frees its port`, async () => {
      const portal = await startPortal();
      let successor;
      try {
        portal.child.kill(signal);
        assert.deepEqual(await exitOf(portal), { code: 0, signal: null });
        assert.match(portal.stderr, /demo portal stopped\n$/);
        successor = await startPortal(portal.port);
        assert.equal(successor.port, portal.port);
      } finally {
        await killPortal(portal);
        await killPortal(successor);
      }
    });
  }
});
