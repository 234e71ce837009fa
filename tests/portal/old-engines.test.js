// The login and game pages also run in the old system browser control that the client hosts on
// Windows: its engine knows ES3 and DOM0 events, and without the compatibility switch it falls
// back to a still older document mode.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import { parse } from 'acorn';

const PORTAL_DIR = new URL('../../demo/portal/', import.meta.url);
const SCRIPTS = readdirSync(new URL('static/', PORTAL_DIR)).filter((name) => name.endsWith('.js'));
const PAGES = readdirSync(new URL('pages/', PORTAL_DIR)).filter((name) => name.endsWith('.html') && name !== 'site-frame.html');
const CLIENT_PAGES = ['login.html', 'game.html', 'site-frame.html'];

// Properties and globals the old engine does not have.
const MISSING_PROPERTIES = new Set([
  'addEventListener', 'removeEventListener', 'querySelector', 'querySelectorAll', 'getElementsByClassName',
  'textContent', 'classList', 'dataset', 'forEach', 'map', 'filter', 'reduce', 'some', 'every', 'trim',
  'bind', 'keys', 'create', 'now', 'toISOString',
]);
const MISSING_GLOBALS = new Set(['fetch', 'Promise', 'JSON', 'localStorage', 'requestAnimationFrame']);

// Every property read by name (a.b) and every identifier, wherever it occurs.
function namesUsed(node, found = { properties: new Set(), identifiers: new Set() }) {
  if (Array.isArray(node)) {
    node.forEach((child) => namesUsed(child, found));
  } else if (node && typeof node.type === 'string') {
    if (node.type === 'MemberExpression' && !node.computed) found.properties.add(node.property.name);
    else if (node.type === 'Identifier') found.identifiers.add(node.name);
    for (const [key, value] of Object.entries(node)) {
      if (value && typeof value === 'object' && !(node.type === 'MemberExpression' && key === 'property' && !node.computed)) {
        namesUsed(value, found);
      }
    }
  }
  return found;
}

describe('scripts for old engines', () => {
  for (const name of SCRIPTS) {
    const source = readFileSync(new URL(`static/${name}`, PORTAL_DIR), 'utf8');

    it(`${name} parses as ES3`, () => {
      parse(source, { ecmaVersion: 3 });
    });

    it(`${name} uses nothing the old engine lacks`, () => {
      const { properties, identifiers } = namesUsed(parse(source, { ecmaVersion: 3 }));
      assert.deepEqual([...properties].filter((name) => MISSING_PROPERTIES.has(name)), []);
      assert.deepEqual([...identifiers].filter((name) => MISSING_GLOBALS.has(name)), []);
    });
  }
});

describe('pages for old engines', () => {
  for (const name of PAGES) {
    it(`${name} has no inline script, so every script is checked above`, () => {
      const html = readFileSync(new URL(`pages/${name}`, PORTAL_DIR), 'utf8');
      assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>/);
      assert.doesNotMatch(html, /\son[a-z]+=/);
    });
  }

  for (const name of CLIENT_PAGES) {
    it(`${name} asks for the engine's newest document mode before anything else`, () => {
      const html = readFileSync(new URL(`pages/${name}`, PORTAL_DIR), 'utf8');
      assert.match(html, /<head>\s*<meta http-equiv="X-UA-Compatible" content="IE=edge">/);
    });
  }
});
