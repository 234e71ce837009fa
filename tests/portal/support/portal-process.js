// Starts and stops demo portal processes for the tests that watch the process itself.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

export const PORTAL_SCRIPT = fileURLToPath(new URL('../../../demo/portal/portal.py', import.meta.url));
const LISTENING = /listening on http:\/\/127\.0\.0\.1:(\d+)\//;

// A running or finished portal process with everything it wrote to stderr.
export function spawnPortal(port) {
  const child = spawn('python3', [PORTAL_SCRIPT, '--port', String(port)], { stdio: ['ignore', 'ignore', 'pipe'] });
  const portal = { child, stderr: '' };
  child.stderr.setEncoding('utf8');
  child.stderr.on('data', (text) => { portal.stderr += text; });
  portal.exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return portal;
}

export async function waitFor(condition, what, timeoutMs = 10000, stepMs = 50) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const value = await condition();
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, stepMs));
  }
  throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
}

// Resolves to the port once the portal says it listens; fails if it exits first.
export async function startPortal(port = 0) {
  const portal = spawnPortal(port);
  let exit = null;
  portal.exited.then((result) => { exit = result; });
  const match = await waitFor(() => {
    if (exit) throw new Error(`portal exited early (${JSON.stringify(exit)}): ${portal.stderr}`);
    return LISTENING.exec(portal.stderr);
  }, 'the portal to listen');
  portal.port = Number(match[1]);
  portal.url = `http://127.0.0.1:${portal.port}`;
  return portal;
}

export async function exitOf(portal, timeoutMs = 5000) {
  let timer;
  const timeout = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`portal still running after ${timeoutMs} ms`)), timeoutMs);
  });
  try {
    return await Promise.race([portal.exited, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

// Stops a portal whatever state the test left it in.
export async function killPortal(portal) {
  if (portal && portal.child.exitCode === null && portal.child.signalCode === null) {
    portal.child.kill('SIGKILL');
    await portal.exited;
  }
}
