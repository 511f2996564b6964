// Plays the browser version in Chromium as a phone would: an 844 x 390 landscape touch screen. A new game is
// started by touches, a class chosen, the village reached; the page is reloaded and Continue must bring the same
// hero back. Every step leaves a screenshot (844 x 390) in the given folder.
//   node play.mjs SITE_DIR SCREENS_DIR
import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const [site, screens] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!site || !screens) {
  console.error('usage: node play.mjs SITE_DIR SCREENS_DIR');
  process.exit(2);
}
fs.mkdirSync(screens, { recursive: true });
const browserPath = process.env.MURKVALE_CHROMIUM || '/usr/bin/chromium';
const HERO = 'Wren5';

// The page and its files, from this machine only.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

let passed = 0, failed = 0;
const problems = [];
function check(ok, what) {
  if (ok) passed++;
  else { failed++; problems.push(what); console.log(`FAIL ${what}`); }
  return ok;
}

const browser = await chromium.launch({
  executablePath: browserPath,
  headless: true,
  // The page draws with WebGL; without a GPU, Chromium's software GL stands in.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const context = await browser.newContext({
  viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
});
const page = await context.newPage();
const log = [];
page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));

async function shot(name) {
  await page.screenshot({ path: path.join(screens, name), scale: 'css' });
}
// A node by tag path, as the play scripts name them.
async function query(tags) {
  return page.evaluate((t) => JSON.parse(Module.ccall('murkvale_web_query', 'string', ['string'], [t])), tags);
}
async function waitForNode(tags, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const q = await query(tags);
    if (q.found && q.shown) return q;
    if (Date.now() > until) return q;
    await page.waitForTimeout(100);
  }
}
// Points of the page's canvas for a window point (origin top left).
async function toPage(x, y) {
  const r = await page.evaluate(() => {
    const b = Module.canvas.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return r;
}
async function touchWindow(q) {
  const r = await toPage();
  await page.touchscreen.tap(r.left + q.x * r.width / q.width, r.top + q.y * r.height / q.height);
}
async function tapNode(tags) {
  const q = await waitForNode(tags);
  if (!check(q.found && q.shown, `node ${tags} is on the screen (${q.why || 'hidden'})`)) return false;
  await touchWindow(q);
  await page.waitForTimeout(150);
  return true;
}
// A tap in the 480 x 320 layout space, origin bottom left (as in the play scripts).
async function tapDesign(x, y) {
  const r = await toPage();
  await page.touchscreen.tap(r.left + x * r.width / 480, r.top + r.height - y * r.height / 320);
  await page.waitForTimeout(150);
}
async function waitForLabel(tags, text, seconds = 5) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const q = await query(tags);
    if (q.label === text || Date.now() > until) return q;
    await page.waitForTimeout(100);
  }
}
async function waitForGame() {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
                             document.body.classList.contains('running'), null, { timeout: 60000 });
}
async function waitForSaves() {
  await page.waitForFunction(() => Module.murkvaleSaves > 0 && !Module.murkvaleSaving, null, { timeout: 20000 });
}

let step = 'loading';
try {
  const started = Date.now();
  await page.goto(url);
  await waitForGame();
  console.log(`page ready in ${Date.now() - started} ms`);
  check(await page.evaluate(() => !!document.querySelector('meta[name=viewport][content*="width=device-width"]')),
        'the page has a device-width viewport');
  const canvas = await toPage();
  check(canvas.width === 844 && canvas.height === 390, `the canvas fills the screen (${canvas.width} x ${canvas.height})`);
  await page.waitForTimeout(1200);
  await shot('01-title.png');

  step = 'start menu';
  await tapDesign(240, 160);
  check((await waitForNode('3/5')).shown, 'the start menu shows New Game');
  await page.waitForTimeout(600);
  await shot('02-start-menu.png');

  step = 'name';
  await tapNode('3/5');
  await tapNode('10/11');
  await page.keyboard.type(HERO, { delay: 30 });
  await page.waitForTimeout(200);
  const typed = await query('10/11');
  await shot('03-name.png');
  await tapNode('10/12/13');

  step = 'class';
  check((await waitForNode('32/1')).shown, 'the class choice opens after the name');
  await page.waitForTimeout(1500);  // the loading screen and the class screen's entrance
  await tapNode('32/2');
  const about = await waitForLabel('24', 'Archer is faster than anyone a');
  check(about.label === 'Archer is faster than anyone a', `the Archer is described (${about.label})`);
  await shot('04-class.png');
  await tapNode('30/31');

  step = 'tutorial';
  await page.waitForTimeout(400);
  await shot('05-tutorial.png');
  for (let i = 0; i < 11; i++) await tapDesign(400, 160);

  step = 'village';
  const village = await waitForNode('40');
  check(village.shown, 'the village is reached');
  const hero = await waitForLabel('46/46/20', HERO);
  check(hero.label === HERO, `the village shows the hero (${hero.label}, field ${typed.label})`);
  await waitForSaves();
  await page.waitForTimeout(800);
  await shot('06-village.png');

  step = 'back';
  await page.goBack();
  const question = await waitForNode('1024', 5);
  check(question.shown, "the browser's back asks whether to leave the game");
  await shot('07-back-question.png');
  await tapNode('1024/1/2');   // No
  check(!(await query('1024')).found, 'No closes the question');

  step = 'reload';
  await page.reload();
  await waitForGame();
  await page.waitForTimeout(1200);
  await tapDesign(240, 160);
  check((await waitForNode('3/4')).shown, 'after the reload the start menu offers Continue');
  await page.waitForTimeout(600);
  await shot('08-reload-continue.png');
  await tapNode('3/4');
  check((await waitForNode('40')).shown, 'Continue goes to the village');
  const again = await waitForLabel('46/46/20', HERO);
  check(again.label === HERO, `Continue brings the same hero back (${again.label})`);
  await page.waitForTimeout(2000);
  await shot('09-continue-village.png');

  step = 'upright';
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(400);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
        'an upright phone is asked to turn');
  await page.screenshot({ path: path.join(screens, '10-upright.png'), scale: 'css' });
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(400);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
        'turned back, the game shows again');

  step = 'frame time';
  const frames = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    function tick(now) {
      times.push(now - last);
      last = now;
      if (times.length < 120) requestAnimationFrame(tick);
      else resolve(times.sort((a, b) => a - b)[60]);
    }
    requestAnimationFrame(tick);
  }));
  const work = await page.evaluate(() => Module.ccall('murkvale_web_frame_ms', 'number', [], []));
  console.log(`village: median animation frame ${frames.toFixed(1)} ms, the game's own work ${work.toFixed(2)} ms a frame`);
  // The busiest frames in WebAssembly: a floor of the first dungeon and its boss fight, started as the
  // program options start them, over the hero saved above.
  for (const [name, options] of [['floor', '--start-dungeon 1'], ['boss fight', '--start-combat 1,boss']]) {
    step = name;
    await page.goto(`${url}?options=${encodeURIComponent(options)}`);
    await waitForGame();
    await page.waitForTimeout(4000);
    const ms = await page.evaluate(() => Module.ccall('murkvale_web_frame_ms', 'number', [], []));
    check(ms > 0, `the ${name} runs`);
    console.log(`${name}: the game's own work ${ms.toFixed(2)} ms a frame (median of the last 120)`);
    await shot(`${name === 'floor' ? '11-floor' : '12-boss-fight'}.png`);
  }
} catch (e) {
  check(false, `${step}: ${e.message}`);
}

const errors = log.filter((l) => l.startsWith('pageerror') || /abort|exception/i.test(l));
check(errors.length === 0, `no script errors (${errors.join(' | ')})`);
if (failed) console.log(log.slice(-30).join('\n'));
await browser.close();
server.close();
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
