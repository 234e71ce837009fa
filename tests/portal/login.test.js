// The login page in a real browser, at the size of the client's login browser area.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { openBrowser, portalUrl, saveScreen } from './support/browser.js';
import { elementsOutside } from './support/layout.js';

const LOGIN_AREA = { width: 673, height: 413 };
const FIT = { selector: 'body', area: { left: 0, top: 0, right: LOGIN_AREA.width, bottom: LOGIN_AREA.height } };
const MARKER = 'vantorclient=1';

// The client's own test of a navigation: longer than the marker and ending in it, any letter case.
function isHandOver(url) {
  return url.length > MARKER.length && url.slice(-MARKER.length).toLowerCase() === MARKER;
}

describe('login page', { timeout: 60000 }, () => {
  let browser;
  let page;
  let navigations = [];

  before(async () => {
    browser = await openBrowser(LOGIN_AREA);
    page = browser.page;
    page.on('request', (request) => {
      if (request.isNavigationRequest() && request.frame() === page.mainFrame()) navigations.push(request.url());
    });
  });
  after(async () => { await browser?.close(); });

  beforeEach(async () => {
    await page.goto(`${portalUrl()}/ventmar-client/`);
    navigations = [];
  });

  const HAND_OVERS = [
    { typed: 'Aldric', name: 'Aldric', submit: 'button' },
    { typed: '  Mira  ', name: 'Mira', submit: 'button' },
    { typed: 'Ánh Dương', name: 'Ánh Dương', submit: 'enter' },
    { typed: 'Tom & Jerry=1', name: 'Tom & Jerry=1', submit: 'enter' },
  ];
  for (const { typed, name, submit } of HAND_OVERS) {
    it(`"${typed}" submitted by ${submit} hands over to the game address ending in the marker`, async () => {
      await page.fill('#player', typed);
      await page.fill('#password', 'secret');
      const gameRequest = page.waitForRequest((request) => request.url().includes('/game/'));
      if (submit === 'button') await page.click('#enter');
      else await page.press('#password', 'Enter');
      const url = (await gameRequest).url();

      assert.ok(isHandOver(url), `${url} does not end in the marker`);
      const address = new URL(url);
      assert.equal(address.pathname, '/game/');
      assert.equal(address.searchParams.get('player'), name);
      assert.ok(!url.includes('secret'), 'the password must not travel in the address');
      assert.deepEqual(navigations, [url]);

      await page.waitForURL(url);
      await page.waitForFunction((expected) => document.getElementById('greeting').innerText.includes(expected), name);
    });
  }

  for (const typed of ['', '   ']) {
    it(`an empty name (${JSON.stringify(typed)}) stays on the page with a message`, async () => {
      const loginUrl = page.url();
      await page.fill('#player', typed);
      await page.click('#enter');
      await page.waitForTimeout(700);

      assert.deepEqual(navigations, []);
      assert.equal(page.url(), loginUrl);
      assert.equal(await page.innerText('#message'), 'Please enter your player name.');
      assert.equal(await page.getAttribute('#player', 'class'), 'invalid');
    });
  }

  it('typing a name clears the message', async () => {
    await page.click('#enter');
    await page.type('#player', 'A');
    assert.equal(await page.innerText('#message'), '');
    assert.equal(await page.getAttribute('#player', 'class'), '');
  });

  it('fits the login area without scrolling, also while showing the message', async () => {
    assert.deepEqual(await page.evaluate(elementsOutside, FIT), []);
    await saveScreen(page, 'login');
    await page.click('#enter');
    assert.deepEqual(await page.evaluate(elementsOutside, FIT), []);
    await saveScreen(page, 'login-empty-name');
  });
});
