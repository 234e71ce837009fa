// The pages behind the client's link signs, and the error page, in a real browser.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { openBrowser, portalUrl, saveScreen } from './support/browser.js';
import { elementsOutside } from './support/layout.js';

const LINK_ADDRESSES = [
  '/index/navigation?type=mainsite',
  '/index/navigation?type=forum',
  '/index/navigation?type=payment',
  '/ventmar/',
];

const PAGES = [
  { path: '/index/navigation?type=mainsite', status: 200, heading: 'The harbour realm awaits', screen: 'home' },
  { path: '/index/navigation?type=forum', status: 200, heading: 'Forum', screen: 'forum' },
  { path: '/index/navigation?type=payment', status: 200, heading: 'Top-up', screen: 'payment' },
  { path: '/ventmar/', status: 200, heading: 'Support', screen: 'support' },
  { path: '/index/navigation?type=guild', status: 404, heading: 'Lost at sea', screen: 'not-found' },
];

describe('site pages', { timeout: 60000 }, () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser({ width: 1100, height: 760 });
    page = browser.page;
  });
  after(async () => { await browser?.close(); });

  for (const { path, status, heading, screen } of PAGES) {
    it(`${path} shows "${heading}" with links to all four sign pages, nothing spilling out`, async () => {
      const response = await page.goto(`${portalUrl()}${path}`);
      assert.equal(response.status(), status);
      assert.equal(await page.innerText('h1'), heading);
      const links = await page.$$eval('.links a', (anchors) => anchors.map((a) => a.getAttribute('href')));
      assert.deepEqual(links, LINK_ADDRESSES);
      assert.deepEqual(await page.evaluate(elementsOutside, { selector: '.banner' }), []);
      assert.deepEqual(await page.evaluate(elementsOutside, { selector: '.sheet' }), []);
      await saveScreen(page, screen, { fullPage: true });
    });
  }

  it('a banner link leads to its page', async () => {
    await page.goto(`${portalUrl()}/ventmar/`);
    await Promise.all([page.waitForURL(`${portalUrl()}/index/navigation?type=forum`), page.click('.links a >> text=Forum')]);
    assert.equal(await page.innerText('h1'), 'Forum');
  });
});
