// Plays the browser build as a phone player would: headless Chromium with touch at a phone's
// landscape size, Play, Level01 by touch (the level's recorded run played on the on-screen joystick
// and jump button), then a reload that must find the stars kept in the browser's storage.
// Usage: node browser_test.mjs PAGE_FOLDER SHOTS_FOLDER CHROMIUM
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, mkdir } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';

const [pageFolder, shotsFolder, chromiumPath] = process.argv.slice(2);
const runFile = resolve(pageFolder, '../assets/runs/Level01.txt');
const phone = { width: 844, height: 390 }; // a 19.5:9 phone held sideways, in CSS pixels
const frameTime = 1 / 60;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function fail(message) {
  console.error('web test: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

function serve(folder) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const name = path === '/' ? 'index.html' : path.slice(1);
    if (name.includes('..') || name.includes('/')) { response.writeHead(404).end(); return; }
    try {
      const body = await readFile(join(folder, name));
      response.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// The level's recorded controls: joystick values and jump presses by frame of the level.
function readRun(file) {
  const steps = [];
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/);
    if (words.length < 2 || !/^\d+$/.test(words[0])) continue;
    steps.push({ frame: Number(words[0]), control: words[1], value: Number(words[2] ?? 0) });
  }
  return steps;
}

async function screen(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._starhop_screen_items())));
}

// The centre of the first screen element showing the text (or picture), in CSS pixels.
async function find(page, wanted, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const shown = await screen(page);
    const scale = phone.width / shown.width;
    const item = shown.items.find((i) => (wanted.text !== undefined ? i.text === wanted.text : i.sprite === wanted.sprite));
    if (item) return { x: (item.x + item.width / 2) * scale, y: (item.y + item.height / 2) * scale, radius: item.width * scale / 2 };
    if (Date.now() > end) fail(`nothing on the screen shows ${JSON.stringify(wanted)}`);
    await page.waitForTimeout(50);
  }
}

async function sceneIs(page, name, timeout = 15000) {
  await page.waitForFunction((n) => Module.UTF8ToString(Module._starhop_scene()) === n, name, { timeout, polling: 10 })
    .catch(() => fail(`the scene ${name} never opened`));
}

// Chromium's touchEnd lifts the fingers it is given and keeps the others down.
async function tap(touch, point) {
  const finger = { x: point.x, y: point.y, id: 9 };
  await touch('touchStart', [finger]);
  await touch('touchEnd', [finger]);
}

async function openGame(browser, shotName) {
  const context = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error: ' + error.message));
  const cdp = await context.newCDPSession(page);
  // Each touch is sent, then awaited until the page has handled it, so a held game gets it on its
  // next frame and not one later.
  await page.addInitScript(() => {
    window.touchesHandled = 0;
    for (const type of ['touchstart', 'touchmove', 'touchend'])
      window.addEventListener(type, () => ++window.touchesHandled, { passive: true });
  });
  const touch = async (type, touchPoints) => {
    const before = await page.evaluate(() => window.touchesHandled);
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await page.waitForFunction((b) => window.touchesHandled > b, before, { polling: 1, timeout: 5000 })
      .catch(() => fail(`the page never handled a ${type}`));
  };
  const started = Date.now();
  await page.goto(`${base}/index.html?timer=1&seed=1&dt=${frameTime}`);
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._starhop_frames() >= 1, null, { timeout: 30000 })
    .catch(() => fail('the game never drew a frame'));
  console.log(`web test: first menu frame ${Date.now() - started} ms after navigation`);
  await page.screenshot({ path: join(shotsFolder, shotName) });
  return { context, page, touch };
}

await mkdir(shotsFolder, { recursive: true });
const server = await serve(pageFolder);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--enable-unsafe-swiftshader', '--disable-background-networking'] });
try {
  const { context, page, touch } = await openGame(browser, 'menu.png');
  await tap(touch, await find(page, { text: 'Play' }));
  await sceneIs(page, 'LevelSelect');
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(shotsFolder, 'level-select.png') });
  // The game holds before each frame that has a control of the run, so every touch reaches the
  // frame the run has it on, however fast this machine is.
  const holdAt = (frames) => page.evaluate((f) => Module.ccall('starhop_hold', null, ['string', 'number'], ['Level01', f]), frames);
  const held = () => page.waitForFunction(() => Module._starhop_holding() === 1, null, { timeout: 30000, polling: 2 })
    .catch(() => fail('the level never reached the next frame of the run'));
  const resume = () => page.evaluate(() => Module._starhop_resume());
  await holdAt(0);
  await tap(touch, await find(page, { text: '1' }));
  await sceneIs(page, 'Level01');
  await held();

  const stick = await find(page, { sprite: 'joystick_base' });
  const jump = await find(page, { sprite: 'button_jump' });
  // Past the rim, as a thumb pushes: the character runs only on a full push.
  const stickFinger = (value) => ({ x: stick.x + value * stick.radius * 1.5, y: stick.y, id: 1 });
  let stickValue = null;
  const steps = readRun(runFile);
  for (let i = 0; i < steps.length; ++i) {
    const step = steps[i];
    if (step.control === 'joystick') {
      if (stickValue === null) await touch('touchStart', [stickFinger(0)]);
      stickValue = step.value;
      await touch('touchMove', [stickFinger(stickValue)]);
    } else if (step.control === 'jump') {
      const jumpFinger = { x: jump.x, y: jump.y, id: 2 };
      await touch('touchStart', [stickFinger(stickValue ?? 0), jumpFinger]);
      await touch('touchEnd', [jumpFinger]);
    }
    const next = steps[i + 1];
    if (next && next.frame === step.frame) continue;
    if (next) await holdAt(next.frame - 1);
    await resume();
    if (next) await held();
    if (step.frame === 290) await page.screenshot({ path: join(shotsFolder, 'level01.png') });
  }
  await find(page, { text: 'Level complete!' }, 30000);
  await touch('touchEnd', []);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(shotsFolder, 'result.png') });
  const resultTexts = (await screen(page)).items.map((i) => i.text).filter((t) => t);
  console.log('web test: result screen shows ' + JSON.stringify(resultTexts));

  // Leaving the level writes the progress; the page copies it to IndexedDB.
  const keptBefore = await page.evaluate(() => Module.starhopSavesKept || 0);
  await tap(touch, await find(page, { text: 'Levels' }));
  await sceneIs(page, 'LevelSelect');
  await page.waitForFunction((k) => (Module.starhopSavesKept || 0) > k, keptBefore, { timeout: 10000 })
    .catch(() => fail('the progress never reached the browser storage'));

  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._starhop_frames() >= 1, null, { timeout: 30000 });
  const total = (await screen(page)).items.map((i) => i.text);
  if (!total.includes('3')) fail(`after a reload the main menu shows no star total of 3: ${JSON.stringify(total)}`);
  await page.screenshot({ path: join(shotsFolder, 'menu-after-reload.png') });
  await tap(touch, await find(page, { text: 'Play' }));
  await sceneIs(page, 'LevelSelect');
  await find(page, { text: '3/3' });
  await page.waitForTimeout(800); // the screen's fade-in
  await page.screenshot({ path: join(shotsFolder, 'level-select-after-reload.png') });
  console.log('web test: Level01 finished by touch, its three stars kept across a reload');

  // A page sent to the background pauses the level under its menu, and the clock holds.
  await tap(touch, await find(page, { text: '1' }));
  await sceneIs(page, 'Level01');
  await page.waitForFunction(() => Module._starhop_scene_frames() > 90, null, { polling: 10 });
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await find(page, { text: 'Paused' });
  const clockText = async () => (await screen(page)).items.map((i) => i.text).find((t) => /^\d\d:\d\d\d$/.test(t));
  const pausedAt = await clockText();
  await page.waitForTimeout(500);
  if ((await clockText()) !== pausedAt) fail(`the run clock went on behind a hidden page: ${pausedAt} then ${await clockText()}`);
  await page.screenshot({ path: join(shotsFolder, 'paused.png') });
  console.log(`web test: a hidden page paused the level at ${pausedAt}`);

  // Held upright, the phone is asked to turn; sideways again, the game is back.
  await page.setViewportSize({ width: phone.height, height: phone.width });
  const hint = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  if ((await hint()) === 'none') fail('a phone held upright is not asked to turn');
  await page.screenshot({ path: join(shotsFolder, 'portrait.png') });
  await page.setViewportSize(phone);
  if ((await hint()) !== 'none') fail('the turn hint stays over the game held sideways');
  await context.close();
} finally {
  await browser.close();
  server.close();
}
