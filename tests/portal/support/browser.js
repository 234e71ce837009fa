// Headless Debian chromium for the page tests, with a throw-away profile. The flags keep it from
// reaching for the network, which on a closed machine stalls start-up.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

export const SCREENS_DIR = process.env.PORTAL_SCREENS
  || fileURLToPath(new URL('../../../build/portal-screens', import.meta.url));

export function portalUrl() {
  const url = process.env.PORTAL_URL;
  if (!url) throw new Error('PORTAL_URL is not set: run the tests through tests/portal/run');
  return url.replace(/\/$/, '');
}

// Opens a browser whose one page has the given viewport; close() also removes the profile.
export async function openBrowser(viewport) {
  const profile = mkdtempSync(join(tmpdir(), 'portal-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_ARGS,
    viewport,
    timeout: 30000,
  });
  context.setDefaultTimeout(10000);
  const page = context.pages()[0] || await context.newPage();
  return {
    page,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function saveScreen(page, name, options = {}) {
  mkdirSync(SCREENS_DIR, { recursive: true });
  await page.screenshot({ path: join(SCREENS_DIR, `${name}.png`), ...options });
}
