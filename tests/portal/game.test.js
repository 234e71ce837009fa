// The game page in a real browser, at the game window's page size.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { openBrowser, portalUrl, saveScreen } from './support/browser.js';

const GAME_AREA = { width: 1260, height: 658 };
const TITLE = /^Brinehold — (.+) — score (\d+) — (\d\d):(\d\d)$/;

describe('game page', { timeout: 60000 }, () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser(GAME_AREA);
    page = browser.page;
  });
  after(async () => { await browser?.close(); });

  async function titleParts() {
    const match = TITLE.exec(await page.title());
    assert.ok(match, `unexpected title ${await page.title()}`);
    return { player: match[1], score: Number(match[2]), seconds: Number(match[3]) * 60 + Number(match[4]) };
  }

  async function catchOneCrab() {
    for (let attempt = 0; attempt < 5; attempt += 1) {
      const before = (await titleParts()).score;
      const crab = await page.waitForSelector('.crab', { timeout: 5000 });
      const box = await crab.boundingBox();
      if (!box) continue;
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      const caught = await page.waitForFunction((score) => /score (\d+)/.exec(document.title)[1] > score, before,
        { timeout: 1000 }).then(() => true, () => false);
      if (caught) return;
    }
    assert.fail('no crab could be caught in five tries');
  }

  const GREETINGS = [
    { query: '?player=Aldric&vantorclient=1', player: 'Aldric' },
    { query: '?player=%C3%81nh%20D%C6%B0%C6%A1ng&vantorclient=1', player: 'Ánh Dương' },
    { query: '?player=Tom+Thumb&vantorclient=1', player: 'Tom Thumb' },
    { query: '?vantorclient=1', player: 'traveller' },
    { query: '?player=%E0%A4&vantorclient=1', player: 'traveller' },
  ];
  for (const { query, player } of GREETINGS) {
    it(`greets ${player} for ${query}`, async () => {
      await page.goto(`${portalUrl()}/game/${query}`);
      assert.equal(await page.innerText('#greeting'), `Welcome to the harbour, ${player}!`);
      assert.equal((await titleParts()).player, player);
    });
  }

  it('keeps changing its title while it runs, with a clock that counts up', async () => {
    await page.goto(`${portalUrl()}/game/?player=Aldric&vantorclient=1`);
    const first = await page.title();
    await page.waitForFunction((title) => document.title !== title, first, { timeout: 3000 });
    const start = (await titleParts()).seconds;
    await page.waitForFunction((s) => Number(/(\d\d)$/.exec(document.title)[1]) !== s % 60, start, { timeout: 3000 });
    assert.ok((await titleParts()).seconds > start);
  });

  it('counts a caught crab in the title and on the board, and a new round starts over', async () => {
    await page.goto(`${portalUrl()}/game/?player=Aldric&vantorclient=1`);
    await catchOneCrab();
    await catchOneCrab();
    assert.equal((await titleParts()).score, 2);
    assert.equal(await page.innerText('#score'), '2');
    await page.waitForFunction(() => document.getElementsByClassName('crab').length >= 2, null, { timeout: 3000 });
    await saveScreen(page, 'game');

    await page.click('#restart');
    const restarted = await titleParts();
    assert.equal(restarted.score, 0);
    assert.equal(restarted.seconds, 0);
    assert.equal(await page.innerText('#score'), '0');
  });

  it('lets uncaught crabs escape and counts them', async () => {
    await page.goto(`${portalUrl()}/game/?player=Aldric&vantorclient=1`);
    await page.waitForFunction(() => Number(document.getElementById('escaped').innerText) > 0, null, { timeout: 6000 });
    assert.equal((await titleParts()).score, 0);
  });
});
