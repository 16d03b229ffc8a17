// The phone page in a real browser: Debian's chromium, driven by puppeteer-core, at 360×740 with
// touch, against `qavoctl serve` on a demo database (SQLite, and PostgreSQL when QAVO_TEST_PG is set).
//
//   node tests/web/tableside.mjs --qavoctl PATH [--out DIR]
//
// Exit 77 (skipped) only when chromium or puppeteer-core is missing on a developer's machine;
// with CI=true their absence fails.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, arg, i, all) => (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []),
);
const qavoctl = args.qavoctl;
const outDir = args.out || path.join(process.cwd(), 'screenshots');
const chromium = process.env.QAVO_CHROMIUM || '/usr/bin/chromium';
const inCi = process.env.CI === 'true';

const SKIP = 77;
function missing(what) {
  if (inCi) {
    console.error(`FAIL: ${what} (CI=true: the test command installs it)`);
    process.exit(1);
  }
  console.log(`SKIP: ${what}`);
  process.exit(SKIP);
}

if (!qavoctl || !existsSync(qavoctl)) {
  console.error(`FAIL: no qavoctl at ${qavoctl}`);
  process.exit(1);
}
if (!existsSync(chromium)) missing(`no chromium at ${chromium} (apt-get install chromium)`);
let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch {
  missing(`puppeteer-core is not installed (npm ci in ${here})`);
}

// ---- small helpers ----
let failures = 0;
function check(ok, what) {
  if (ok) console.log(`  ok   ${what}`);
  else {
    failures += 1;
    console.log(`  FAIL ${what}`);
  }
  return ok;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function run(env, ...argv) {
  const r = spawnSync(qavoctl, argv, { env, encoding: 'utf8', timeout: 120000 });
  if (r.status !== 0) throw new Error(`qavoctl ${argv.join(' ')} failed (${r.status}): ${r.stderr}${r.stdout}`);
  return r.stdout;
}

// A second phone: its own session, straight on the API (what is stored, not what the page shows).
class ApiClient {
  constructor(base) {
    this.base = base;
    this.cookie = '';
    this.csrf = '';
  }
  async call(method, url, body) {
    const headers = { 'Content-Type': 'application/json' };
    if (this.cookie) headers.Cookie = this.cookie;
    if (method !== 'GET') headers['X-Qavo-CSRF'] = this.csrf;
    const r = await fetch(this.base + url, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
    const set = r.headers.get('set-cookie');
    if (set) this.cookie = set.split(';')[0];
    const text = await r.text();
    let data = null;
    try {
      data = text ? JSON.parse(text) : null;
    } catch {
      data = text;
    }
    return { status: r.status, data };
  }
  async login(login, password) {
    const r = await this.call('POST', '/api/login', { login, password });
    if (r.status !== 200) throw new Error(`login ${login}: ${r.status} ${JSON.stringify(r.data)}`);
    this.csrf = r.data.csrf;
    return r.data;
  }
}

async function waitForServer(base, child) {
  for (let i = 0; i < 150; i += 1) {
    if (child.exitCode !== null) throw new Error(`qavoctl serve ended with ${child.exitCode}`);
    try {
      const r = await fetch(`${base}/`);
      if (r.status === 200) return;
    } catch {
      // not listening yet
    }
    await sleep(100);
  }
  throw new Error('qavoctl serve did not answer within 15 s');
}

// ---- what every screen must keep ----
async function layoutChecks(page, label) {
  const report = await page.evaluate(() => {
    const root = document.documentElement;
    const wide = [root, document.body, ...document.querySelectorAll('.view:not([hidden]), .view:not([hidden]) .scroll')]
      .filter((n) => n.scrollWidth > n.clientWidth + 1)
      .map((n) => `${n.tagName.toLowerCase()}#${n.id}.${n.className} ${n.scrollWidth}>${n.clientWidth}`);
    const small = [];
    for (const n of document.querySelectorAll('button, input, select, summary, a, [role="button"]')) {
      const r = n.getBoundingClientRect();
      const style = getComputedStyle(n);
      if (r.width === 0 || r.height === 0 || style.visibility === 'hidden') continue;
      if (r.width < 44 || r.height < 44)
        small.push(`${n.tagName.toLowerCase()}#${n.id} "${(n.textContent || n.getAttribute('aria-label') || '').trim().slice(0, 12)}" ${Math.round(r.width)}×${Math.round(r.height)}`);
    }
    return { wide, small, innerWidth: window.innerWidth };
  });
  check(report.wide.length === 0, `${label}: no horizontal scrolling ${report.wide.join('; ')}`);
  check(report.small.length === 0, `${label}: every touch target at least 44×44 px ${report.small.join('; ')}`);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(outDir, `${name}.png`) });
}

const visible = (page, selector, timeout = 5000) => page.waitForSelector(selector, { visible: true, timeout });

// The message that follows an action: the one before it is put away first.
async function clearToast(page) {
  await page.$eval('#toast', (n) => { n.hidden = true; });
}

async function toastText(page) {
  await visible(page, '#toast');
  return page.$eval('#toast', (n) => ({ text: n.textContent, kind: n.className }));
}

async function billNames(page) {
  return page.$$eval('#bill-lines .name', (ns) => ns.map((n) => n.textContent));
}

// ---- one database ----
async function scenario(backend, location, browser) {
  console.log(`[${backend}] ${location.replace(/\/\/[^@/]*@/, '//')}`);
  const home = mkdtempSync(path.join(os.tmpdir(), 'qavo-web-'));
  // Settings and logs go to a home of their own, never the developer's.
  const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'), XDG_DATA_HOME: path.join(home, '.local/share') };
  delete env.QAVO_DATABASE;
  run(env, '--database', location, 'demo');
  const port = await freePort();
  const base = `http://127.0.0.1:${port}`;
  const server = spawn(qavoctl, ['--database', location, 'serve', '--listen', `127.0.0.1:${port}`], { env, stdio: ['ignore', 'inherit', 'inherit'] });
  const page = await browser.newPage();
  // Headless chromium asks for English whatever its --lang: the phone is set to Simplified Chinese.
  await page.setExtraHTTPHeaders({ 'Accept-Language': 'zh-CN,zh;q=0.9' });
  try {
    await waitForServer(base, server);
    await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    page.on('pageerror', (e) => check(false, `[${backend}] no script error: ${e.message}`));
    const desk = new ApiClient(base);
    await desk.login('lina', '1234');

    // Log in.
    await page.goto(`${base}/`, { waitUntil: 'networkidle0' });
    await visible(page, '#view-login');
    const viewport = await page.$eval('meta[name="viewport"]', (m) => m.content);
    check(/width=device-width/.test(viewport), `[${backend}] viewport meta: ${viewport}`);
    await layoutChecks(page, `[${backend}] login`);
    await shot(page, `${backend}-1-login`);
    await page.type('#login-name', 'lina');
    await page.type('#login-password', 'wrong');
    await clearToast(page);
    await page.tap('#login-submit');
    const refused = await toastText(page);
    check(refused.kind === 'error' && refused.text.length > 0, `[${backend}] a wrong password shows the refusal: ${refused.text}`);
    await page.$eval('#login-password', (n) => { n.value = ''; });
    await page.type('#login-password', '1234');
    await page.tap('#login-submit');

    // The running part's tables, coloured as on the board.
    await visible(page, '#view-tables');
    await visible(page, '.tile');
    const tiles = await page.$$eval('.tile', (ns) => ns.map((n) => ({
      id: n.dataset.destine,
      room: n.querySelector('.room').textContent,
      state: n.classList.contains('JF1') ? 'JF1' : 'JF0',
      colour: getComputedStyle(n).backgroundColor,
    })));
    check(tiles.some((t) => t.state === 'JF0') && tiles.some((t) => t.state === 'JF1'), `[${backend}] booked and open tables shown (${tiles.length})`);
    check(tiles.filter((t) => t.state === 'JF0').every((t) => t.colour === 'rgb(166, 202, 240)'), `[${backend}] booked tiles in the board's sky blue`);
    check(tiles.filter((t) => t.state === 'JF1').every((t) => t.colour === 'rgb(255, 0, 0)'), `[${backend}] open tiles in the board's red`);
    await layoutChecks(page, `[${backend}] tables`);
    await shot(page, `${backend}-2-tables`);

    // A booked table: open its bill.
    const booked = tiles.find((t) => t.state === 'JF0');
    await page.tap(`.tile[data-destine="${booked.id}"]`);
    await visible(page, '#bill-open');
    await shot(page, `${backend}-3-booked`);
    await page.tap('#bill-open');
    await visible(page, '#bill-add');
    await layoutChecks(page, `[${backend}] bill`);

    // Two dishes by quick key, the second twice over with the stepper.
    const menu = (await desk.call('GET', '/api/menu')).data;
    const items = menu.groups.flatMap((g) => g.subGroups.flatMap((s) => s.items)).filter((i) => i.quickKey);
    const dishes = [items[0], items.find((i) => i.id !== items[0].id && !i.quickKey.startsWith(items[0].quickKey))];
    await page.tap('#bill-add');
    await visible(page, '#view-picker');
    for (const [n, dish] of dishes.entries()) {
      await page.$eval('#quick', (q) => { q.value = ''; });
      await page.type('#quick', dish.quickKey.toLowerCase());
      const listed = await page.$$eval('#items button', (bs) => bs.map((b) => b.dataset.item));
      check(listed.includes(String(dish.id)) && listed.length < items.length, `[${backend}] typing "${dish.quickKey}" narrows the list to ${listed.length} dishes`);
      await page.tap(`#items button[data-item="${dish.id}"]`);
      if (n === 1) await page.tap('#qty-more');
      if (n === 0) await layoutChecks(page, `[${backend}] picker`);
      await clearToast(page);
      await page.tap('#add-line');
      const added = await toastText(page);
      check(added.kind !== 'error' && added.text.includes(dish.name), `[${backend}] added ${dish.name}: ${added.text}`);
      await page.waitForFunction((c) => document.querySelector('#picker-summary').textContent.includes(`${c}`), { timeout: 3000 }, n + 1).catch(() => {});
    }
    await shot(page, `${backend}-4-picker`);

    // A refusal comes back with the server's words, near the thumb.
    await page.tap(`#items button[data-item="${dishes[0].id}"]`).catch(async () => {
      await page.$eval('#quick', (q) => { q.value = ''; q.dispatchEvent(new Event('input')); });
      await page.tap(`#items button[data-item="${dishes[0].id}"]`);
    });
    await page.$eval('#qty', (q) => { q.value = '10000'; });
    await clearToast(page);
    await page.tap('#add-line');
    const direct = await desk.call('POST', `/api/tables/${booked.id}/lines`, { itemId: dishes[0].id, quantity: 10000, method: menu.methods[0].id, waiterId: 0, handName: '', handAmount: 0 });
    const tooMany = await toastText(page);
    check(direct.status >= 400 && tooMany.kind === 'error' && tooMany.text === direct.data.error, `[${backend}] quantity 10000 refused with the API's message: ${tooMany.text}`);
    const box = await page.$eval('#toast', (n) => n.getBoundingClientRect().top);
    check(box > 740 / 2, `[${backend}] the message shows in the lower half (top at ${Math.round(box)} px)`);
    await shot(page, `${backend}-5-refusal`);

    // Back on the bill: both lines, as stored.
    await page.tap('#picker-back');
    await visible(page, '#view-bill');
    await page.waitForFunction((n) => document.querySelectorAll('#bill-lines li').length >= n, { timeout: 3000 }, 2).catch(() => {});
    const names = await billNames(page);
    check(dishes.every((d) => names.includes(d.name)), `[${backend}] the bill shows ${names.join('、')}`);
    const stored = (await desk.call('GET', `/api/tables/${booked.id}/bill`)).data;
    const storedLines = stored && Array.isArray(stored.lines) ? stored.lines : [];
    check(storedLines.length === 2
      && storedLines.some((l) => l.itemId === dishes[0].id && Number(l.quantity) === 1)
      && storedLines.some((l) => l.itemId === dishes[1].id && Number(l.quantity) === 2),
      `[${backend}] stored: ${storedLines.map((l) => `${l.name}×${l.quantity}`).join('、')}`);
    await layoutChecks(page, `[${backend}] bill with lines`);
    await shot(page, `${backend}-6-bill`);

    // A line added elsewhere shows within 2 s without touching the phone.
    const other = await desk.call('POST', `/api/tables/${booked.id}/lines`, { itemId: dishes[0].id, quantity: 3, method: menu.methods[0].id, waiterId: 0, handName: '', handAmount: 0 });
    check(other.status === 201, `[${backend}] a second phone adds a line (${other.status})`);
    const seen = await page.waitForFunction(() => document.querySelectorAll('#bill-lines li').length === 3, { timeout: 2000 }).then(() => true, () => false);
    check(seen, `[${backend}] the bill shows the other phone's line within 2 s`);

    // Delete asks first; Cancel keeps the line.
    const firstLine = await page.$eval('#bill-lines li', (li) => li.dataset.line);
    await page.tap(`#bill-lines li[data-line="${firstLine}"] .del`);
    await visible(page, '#confirm');
    await layoutChecks(page, `[${backend}] confirm`);
    await shot(page, `${backend}-7-confirm`);
    await page.tap('#confirm-no');
    check((await desk.call('GET', `/api/tables/${booked.id}/bill`)).data.lines.length === 3, `[${backend}] cancel keeps the line`);
    await page.tap(`#bill-lines li[data-line="${firstLine}"] .del`);
    await visible(page, '#confirm');
    await page.tap('#confirm-yes');
    await page.waitForFunction((id) => !document.querySelector(`#bill-lines li[data-line="${id}"]`), { timeout: 3000 }, firstLine).catch(() => {});
    const after = (await desk.call('GET', `/api/tables/${booked.id}/bill`)).data.lines;
    check(after.length === 2 && !after.some((l) => String(l.lineId) === firstLine), `[${backend}] the confirmed delete removes the line`);

    // The tables come back with the opened table red.
    await page.tap('#bill-back');
    await visible(page, '#view-tables');
    await page.waitForFunction((id) => document.querySelector(`.tile[data-destine="${id}"]`)?.classList.contains('JF1'), { timeout: 3000 }, booked.id).then(
      () => check(true, `[${backend}] the opened table is red on the tables`),
      () => check(false, `[${backend}] the opened table is red on the tables`),
    );

    // Log out.
    await page.tap('#sign-out');
    await visible(page, '#confirm');
    await page.tap('#confirm-yes');
    await visible(page, '#view-login');
    const stale = await page.evaluate(() => fetch('/api/tables?part=noon').then((r) => r.status));
    check(stale === 401, `[${backend}] after logging out the session is gone (${stale})`);

    // A phone set to another language gets the page and the refusals in it.
    for (const [accept, signIn, refusal] of [['en-US,en;q=0.9', 'Log in', /password/i], ['zh-TW,zh;q=0.9', '登入', /密碼/]]) {
      await page.setExtraHTTPHeaders({ 'Accept-Language': accept });
      await page.reload({ waitUntil: 'networkidle0' });
      await visible(page, '#view-login');
      const label = (await page.$eval('#login-submit', (n) => n.textContent)).trim();
      check(label === signIn, `[${backend}] ${accept}: the sign-in button reads "${label}"`);
      await page.$eval('#login-name', (n) => { n.value = ''; });
      await page.type('#login-name', 'lina');
      await page.$eval('#login-password', (n) => { n.value = ''; });
      await page.type('#login-password', 'wrong');
      await clearToast(page);
      await page.tap('#login-submit');
      const refusedThere = await toastText(page);
      check(refusal.test(refusedThere.text), `[${backend}] ${accept}: the refusal reads "${refusedThere.text}"`);
      await shot(page, `${backend}-9-login-${accept.slice(0, 5)}`);
    }
  } catch (e) {
    check(false, `[${backend}] ${e.stack || e}`);
    await shot(page, `${backend}-failure`).catch(() => {});
  } finally {
    await page.close().catch(() => {});
    server.kill('SIGTERM');
    await new Promise((r) => (server.exitCode !== null ? r() : server.on('exit', r)));
    rmSync(home, { recursive: true, force: true });
  }
}

// The test server's database for this run (the cluster is thrown away afterwards).
function postgresLocation(url) {
  const u = new URL(url);
  u.pathname = `/qavo_web_${process.pid}_${Date.now()}`;
  return u.toString();
}

mkdirSync(outDir, { recursive: true });
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--lang=zh-CN'],
});
try {
  const tmp = mkdtempSync(path.join(os.tmpdir(), 'qavo-web-db-'));
  await scenario('sqlite', `sqlite:${path.join(tmp, 'demo.sqlite3')}`, browser);
  rmSync(tmp, { recursive: true, force: true });
  if (process.env.QAVO_TEST_PG) await scenario('postgresql', postgresLocation(process.env.QAVO_TEST_PG), browser);
  else if (process.env.QAVO_TEST_REQUIRE_PG === '1') check(false, 'PostgreSQL was to be provided (QAVO_TEST_REQUIRE_PG=1) but QAVO_TEST_PG is not set');
  else console.log('  (no QAVO_TEST_PG: PostgreSQL not tried)');
} finally {
  await browser.close();
}
console.log(`screenshots in ${outDir}`);
console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
