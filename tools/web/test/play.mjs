// Plays the browser version in Chromium as a phone would: an 844 x 390 landscape touch screen. A new game is
// started by touches, a class chosen, the village reached; the page is reloaded and Continue must bring the same
// hero back; every packaged sound must load. A second phone with three pixels to the CSS pixel plays a new game
// again: the canvas must keep the screen's real pixels and the touches must land as on the first. The busiest
// frames are timed at pixel ratios 1, 2 and 3. Every step leaves a screenshot in the given folder (844 x 390;
// the high-density phone's at its own pixels).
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
const SHARP_HERO = 'Ash3';

// The page and its files, from this machine only. The page is served cross-origin isolated, as a site may be,
// so that the browser's clock is fine enough to time a frame's work.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                       'Cross-Origin-Opener-Policy': 'same-origin',
                       'Cross-Origin-Embedder-Policy': 'require-corp' });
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
const log = [];

// A phone's page, and the steps the test takes on it. Taps go to CSS pixels of the page; the game's window
// may have more pixels than that, so positions from the game are scaled by the canvas's shown size.
// storageState, when given, brings another phone's saved game (its IndexedDB) along.
async function phone(deviceScaleFactor, storageState) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor, isMobile: true, hasTouch: true, storageState,
  });
  const page = await context.newPage();
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  const h = { context, page };

  h.shot = async (name, options = {}) => {
    await page.screenshot({ path: path.join(screens, name), scale: 'css', ...options });
  };
  // A node by tag path, as the play scripts name them.
  h.query = async (tags) =>
    page.evaluate((t) => JSON.parse(Module.ccall('murkvale_web_query', 'string', ['string'], [t])), tags);
  h.waitForNode = async (tags, seconds = 20) => {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const q = await h.query(tags);
      if (q.found && q.shown) return q;
      if (Date.now() > until) return q;
      await page.waitForTimeout(100);
    }
  };
  // The canvas as shown on the page (CSS pixels), and its own size in pixels.
  h.canvas = async () => page.evaluate(() => {
    const b = Module.canvas.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height,
             pixelWidth: Module.canvas.width, pixelHeight: Module.canvas.height };
  });
  h.touchWindow = async (q) => {
    const r = await h.canvas();
    await page.touchscreen.tap(r.left + q.x * r.width / q.width, r.top + q.y * r.height / q.height);
  };
  // A node that has come to rest: a button still sliding in (slower on a busy machine) is not tapped where it was.
  h.waitForRest = async (tags, q) => {
    for (let i = 0; i < 30; i++) {
      await page.waitForTimeout(100);
      const again = await h.query(tags);
      if (!again.found || (again.x === q.x && again.y === q.y)) return again;
      q = again;
    }
    return q;
  };
  h.tapNode = async (tags) => {
    let q = await h.waitForNode(tags);
    if (q.found && q.shown) q = await h.waitForRest(tags, q);
    if (!check(q.found && q.shown, `node ${tags} is on the screen (${q.why || 'hidden'})`)) return false;
    await h.touchWindow(q);
    await page.waitForTimeout(150);
    return true;
  };
  // A tap in the 480 x 320 layout space, origin bottom left (as in the play scripts).
  h.tapDesign = async (x, y) => {
    const r = await h.canvas();
    await page.touchscreen.tap(r.left + x * r.width / 480, r.top + r.height - y * r.height / 320);
    await page.waitForTimeout(150);
  };
  h.waitForLabel = async (tags, text, seconds = 5) => {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const q = await h.query(tags);
      if (q.label === text || Date.now() > until) return q;
      await page.waitForTimeout(100);
    }
  };
  h.waitForGame = async () => {
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
                               document.body.classList.contains('running'), null, { timeout: 60000 });
  };
  h.waitForSaves = async () => {
    await page.waitForFunction(() => Module.murkvaleSaves > 0 && !Module.murkvaleSaving, null, { timeout: 20000 });
  };
  // The median time between the page's animation frames over two seconds: what the browser, the game and the
  // (here software) GPU manage together; 16.7 ms is every frame of a 60 Hz screen.
  h.animationFrameMs = async () => page.evaluate(() => new Promise((resolve) => {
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
  // A frame's whole cost, the (here software) GPU's drawing included: each of the game's animation frames is timed
  // from its start until WebGL has finished drawing it (reading a pixel back waits for that). The median of 120
  // frames.
  h.frameCostMs = async () => page.evaluate(() => new Promise((resolve) => {
    const gl = Module.ctx;
    const pixel = new Uint8Array(4);
    const times = [];
    const plain = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => plain.call(window, (now) => {
      const start = performance.now();
      callback(now);
      if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      times.push(performance.now() - start);
      if (times.length === 120) {
        window.requestAnimationFrame = plain;
        resolve(times.sort((a, b) => a - b)[60]);
      }
    });
  }));
  h.workMs = async () => page.evaluate(() => Module.ccall('murkvale_web_frame_ms', 'number', [], []));
  return h;
}

// The title, New Game, the name typed into the focused hidden input, the Archer chosen, the tutorial read and
// the village with the hero. shots names the screenshot of each step (or leaves it out).
async function newGame(h, hero, shots) {
  const { page } = h;
  h.step = 'start menu';
  await h.tapDesign(240, 160);
  check((await h.waitForNode('3/5')).shown, 'the start menu shows New Game');
  await page.waitForTimeout(600);
  if (shots.menu) await shots.menu();

  h.step = 'name';
  await h.tapNode('3/5');
  await h.tapNode('10/11');
  // A phone shows its keyboard for a focused input: the tap on the field must have focused the page's own.
  check(await page.evaluate(() => document.activeElement && document.activeElement.id === 'keys'),
        `tapping the name field focuses the hidden input (${await page.evaluate(() => document.activeElement?.id)})`);
  await page.keyboard.type(hero, { delay: 30 });
  await page.waitForTimeout(200);
  const typed = await h.waitForLabel('10/11', hero);
  check(typed.label === hero, `what is typed into the hidden input reaches the name field (${typed.label})`);
  if (shots.name) await shots.name();
  await h.tapNode('10/12/13');
  check(await page.evaluate(() => document.activeElement?.id !== 'keys'), 'the hidden input lets go of the keyboard');

  h.step = 'class';
  check((await h.waitForNode('32/1')).shown, 'the class choice opens after the name');
  await page.waitForTimeout(1500);  // the loading screen and the class screen's entrance
  await h.tapNode('32/2');
  const about = await h.waitForLabel('24', 'Archer is faster than anyone a');
  check(about.label === 'Archer is faster than anyone a', `the Archer is described (${about.label})`);
  if (shots.klass) await shots.klass();
  await h.tapNode('30/31');

  h.step = 'tutorial';
  await page.waitForTimeout(400);
  if (shots.tutorial) await shots.tutorial();
  for (let i = 0; i < 11; i++) await h.tapDesign(400, 160);

  h.step = 'village';
  const village = await h.waitForNode('40');
  check(village.shown, 'the village is reached');
  const shown = await h.waitForLabel('46/46/20', hero);
  check(shown.label === hero, `the village shows the hero (${shown.label}, field ${typed.label})`);
  await h.waitForSaves();
  await page.waitForTimeout(800);
  if (shots.village) await shots.village();
}

// The busiest frames in WebAssembly: a floor of the first dungeon and its boss fight, started as the program
// options start them, over the hero saved before. Returns the medians, and leaves a screenshot of each.
async function busiestFrames(h, label, shotName) {
  const { page } = h;
  const out = {};
  for (const [name, options] of [['floor', '--start-dungeon 1'], ['boss fight', '--start-combat 1,boss']]) {
    h.step = `${label} ${name}`;
    await page.goto(`${url}?options=${encodeURIComponent(options)}`);
    await h.waitForGame();
    await page.waitForTimeout(4000);
    const ms = await h.workMs();
    check(ms > 0, `the ${name} runs (${label})`);
    const frame = await h.animationFrameMs();
    const cost = await h.frameCostMs();
    const work = await h.workMs();
    console.log(`${label}, ${name}: the game's own work ${work.toFixed(2)} ms a frame (median of the last 120), ` +
                `${cost.toFixed(2)} ms with the GPU's drawing finished, median animation frame ${frame.toFixed(1)} ms`);
    out[name] = { work, cost, frame };
    await shotName(name);
  }
  return out;
}

const phoneShot = (h, name) => () => h.shot(name);
// The canvas's pixels the page should choose for an 844 x 390 page at that pixel ratio, given its cap.
function pixelsFor(ratio, most) {
  const k = Math.max(1, Math.min(ratio, Math.sqrt(most / (844 * 390))));
  return { width: Math.round(844 * k), height: Math.round(390 * k) };
}
const frames = {};
let current = null;
try {
  // The first phone: 844 x 390 CSS pixels at a pixel ratio of 2.
  const h = await phone(2);
  current = h;
  const { page } = h;
  h.step = 'loading';
  const started = Date.now();
  await page.goto(url);
  await h.waitForGame();
  console.log(`page ready in ${Date.now() - started} ms`);
  check(await page.evaluate(() => !!document.querySelector('meta[name=viewport][content*="width=device-width"]')),
        'the page has a device-width viewport');
  const canvas = await h.canvas();
  check(canvas.width === 844 && canvas.height === 390,
        `the canvas fills the screen (${canvas.width} x ${canvas.height})`);
  await page.waitForTimeout(1200);
  await h.shot('01-title.png');

  await newGame(h, HERO, {
    menu: phoneShot(h, '02-start-menu.png'), name: phoneShot(h, '03-name.png'), klass: phoneShot(h, '04-class.png'),
    tutorial: phoneShot(h, '05-tutorial.png'), village: phoneShot(h, '06-village.png'),
  });

  // The page's sound is encoded apart from the desktop's: every packaged effect and track must load.
  h.step = 'sound';
  const sound = await page.evaluate(() =>
    JSON.parse(Module.ccall('murkvale_web_sound_check', 'string', ['string'], ['/assets'])));
  check(sound.open && sound.loaded > 0 && sound.failed.length === 0,
        `every packaged sound loads (${sound.open ? '' : 'no sound device; '}${sound.loaded} loaded` +
        `${sound.failed && sound.failed.length ? '; failed: ' + sound.failed.join(', ') : ''})`);
  console.log(`sound: ${sound.loaded} effects and tracks load`);

  h.step = 'back';
  await page.goBack();
  const question = await h.waitForNode('1024', 5);
  check(question.shown, "the browser's back asks whether to leave the game");
  await h.shot('07-back-question.png');
  await h.tapNode('1024/1/2');   // No
  check(!(await h.query('1024')).found, 'No closes the question');

  h.step = 'reload';
  await page.reload();
  await h.waitForGame();
  await page.waitForTimeout(1200);
  await h.tapDesign(240, 160);
  check((await h.waitForNode('3/4')).shown, 'after the reload the start menu offers Continue');
  await page.waitForTimeout(600);
  await h.shot('08-reload-continue.png');
  await h.tapNode('3/4');
  check((await h.waitForNode('40')).shown, 'Continue goes to the village');
  const again = await h.waitForLabel('46/46/20', HERO);
  check(again.label === HERO, `Continue brings the same hero back (${again.label})`);
  await page.waitForTimeout(2000);
  await h.shot('09-continue-village.png');

  h.step = 'upright';
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(400);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
        'an upright phone is asked to turn');
  await h.shot('10-upright.png');
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(400);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
        'turned back, the game shows again');
  const turned = await h.canvas();
  check(turned.width === 844 && turned.height === 390, `turned back, the canvas fills the screen again ` +
        `(${turned.width} x ${turned.height})`);

  h.step = 'frame time';
  const village = await h.animationFrameMs();
  console.log(`village: median animation frame ${village.toFixed(1)} ms, ` +
              `the game's own work ${(await h.workMs()).toFixed(2)} ms a frame`);
  frames['pixel ratio 2'] = await busiestFrames(h, 'pixel ratio 2',
    (name) => h.shot(name === 'floor' ? '11-floor.png' : '12-boss-fight.png'));
  const saved = await h.context.storageState({ indexedDB: true });
  await h.context.close();

  // The same busiest frames on a screen of one pixel to a CSS pixel, over the same saved hero.
  const plain = await phone(1, saved);
  current = plain;
  frames['pixel ratio 1'] = await busiestFrames(plain, 'pixel ratio 1', () => Promise.resolve());
  await plain.context.close();

  // The second phone: three pixels to a CSS pixel, as most phones now have. The canvas keeps the screen's own
  // pixels (as many as the page allows), the game lays out for them, and taps land as on the first phone.
  const sharp = await phone(3);
  current = sharp;
  sharp.step = 'high-density loading';
  await sharp.page.goto(url);
  await sharp.waitForGame();
  const dense = await sharp.canvas();
  const expected = await sharp.page.evaluate(() => ({ width: pixelWidth, height: pixelHeight, most: MOST_PIXELS }));
  const wanted = pixelsFor(3, expected.most);
  check(dense.width === 844 && dense.height === 390, `the high-density canvas is shown at the page's size ` +
        `(${dense.width} x ${dense.height})`);
  check(dense.pixelWidth === wanted.width && dense.pixelHeight === wanted.height,
        `the high-density canvas keeps the screen's pixels (${dense.pixelWidth} x ${dense.pixelHeight}, ` +
        `${wanted.width} x ${wanted.height} wanted)`);
  await sharp.page.waitForTimeout(1200);
  // The name box at the phone's own pixels: its letters must be as sharp as the screen.
  const box = { x: 160, y: 180, width: 530, height: 115 };
  await newGame(sharp, SHARP_HERO, {
    name: () => sharp.shot('13-sharp-name.png', { scale: 'device', clip: box }),
    village: () => sharp.shot('14-sharp-village.png',
                              { scale: 'device', clip: { x: 0, y: 0, width: 422, height: 195 } }),
  });
  const laidOut = await sharp.query('40');
  check(laidOut.width === dense.pixelWidth && laidOut.height === dense.pixelHeight,
        `the game lays out for the canvas's pixels (${laidOut.width} x ${laidOut.height})`);
  frames['pixel ratio 3'] = await busiestFrames(sharp, 'pixel ratio 3', (name) => name === 'boss fight'
    ? sharp.shot('15-sharp-boss-fight.png', { scale: 'device', clip: { x: 444, y: 80, width: 400, height: 200 } })
    : Promise.resolve());
  await sharp.context.close();

  // A screen denser than the cap allows: the canvas keeps fewer pixels than the screen has, at a ratio that is
  // not a whole number, and a tap must still land on its button.
  const denser = await phone(4);
  current = denser;
  denser.step = 'capped loading';
  await denser.page.goto(url);
  await denser.waitForGame();
  const capped = await denser.canvas();
  const most = await denser.page.evaluate(() => MOST_PIXELS);
  const cap = pixelsFor(4, most);
  check(capped.pixelWidth === cap.width && capped.pixelHeight === cap.height &&
        capped.pixelWidth * capped.pixelHeight <= most && capped.width === 844 && capped.height === 390,
        `past the cap the canvas keeps ${cap.width} x ${cap.height} pixels, shown at 844 x 390 ` +
        `(${capped.pixelWidth} x ${capped.pixelHeight} at ${capped.width} x ${capped.height})`);
  await denser.page.waitForTimeout(1200);
  await denser.tapDesign(240, 160);
  const menu = await denser.waitForNode('3/5');
  check(menu.shown && menu.width === cap.width, `past the cap a tap opens the start menu (${menu.why || 'shown'}, ` +
        `laid out for ${menu.width} x ${menu.height})`);
  await denser.page.waitForTimeout(600);
  await denser.tapNode('3/5');
  check((await denser.waitForNode('10/11', 5)).shown, 'past the cap a tap on New Game lands on it: the name is asked');
  await denser.context.close();

  // A browser without WebGL: the software canvas draws, at CSS pixels, and the game still plays by touch.
  const noGpu = await phone(3);
  current = noGpu;
  noGpu.step = 'no WebGL';
  await noGpu.context.addInitScript(() => {
    const plain = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return /webgl/i.test(type) ? null : plain.call(this, type, ...rest);
    };
  });
  const before = log.length;
  await noGpu.page.goto(`${url}?options=--timing`);
  await noGpu.waitForGame();
  await noGpu.page.waitForTimeout(300);
  const drawing = log.slice(before).find((l) => l.includes('drawing with')) || 'nothing said';
  check(drawing.includes('the software canvas'), `without WebGL the software canvas draws (${drawing})`);
  const soft = await noGpu.canvas();
  check(soft.pixelWidth === 844 && soft.pixelHeight === 390 && soft.width === 844 && soft.height === 390,
        `without WebGL the canvas keeps CSS pixels (${soft.pixelWidth} x ${soft.pixelHeight} at ` +
        `${soft.width} x ${soft.height})`);
  await noGpu.page.waitForTimeout(1200);
  await noGpu.tapDesign(240, 160);
  await noGpu.page.waitForTimeout(600);
  await noGpu.tapNode('3/5');
  check((await noGpu.waitForNode('10/11', 5)).shown, 'without WebGL taps open the start menu and New Game');
  await noGpu.context.close();
  current = null;
} catch (e) {
  check(false, `${current ? current.step : 'setup'}: ${e.message}`);
}

const errors = log.filter((l) => l.startsWith('pageerror') || /abort|exception/i.test(l));
check(errors.length === 0, `no script errors (${errors.join(' | ')})`);
if (failed) console.log(log.slice(-30).join('\n'));
await browser.close();
server.close();
for (const [ratio, f] of Object.entries(frames)) {
  console.log(`frame medians at ${ratio}: ` + Object.entries(f).map(([name, m]) =>
    `${name} ${m.work.toFixed(2)} ms of work, ${m.cost.toFixed(2)} ms drawn, ${m.frame.toFixed(1)} ms a frame`)
    .join('; '));
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
