#!/usr/bin/env node
// The page (web/dist, built by `make web`) in headless Chromium, served by a
// static file server of this test on 127.0.0.1: an example with its head
// shear changed in the form, and a .inp file opened in the page, are run,
// and their summaries must read as the native command's report pages read
// for the same inputs; the model saved and the run files download; a value
// out of range is marked at its field, a broken TOML text at its line; every
// example goes through the form unchanged; nothing is written to the console
// as an error.
// The time from the page being ready to the example's report shown is
// printed.
//
//   node tests/web/page_test.js --ormyx build/ormyx [--source .] [--dist web/dist]
//        [--chromium /usr/bin/chromium] [--screenshot docs/web-page.png]
//
// A missing piece (Chromium, web/node_modules, web/dist) fails the test.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { spawnSync } = require('child_process');
const test = require('node:test');
const assert = require('node:assert');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const source = path.resolve(option('--source', path.join(__dirname, '..', '..')));
const dist = path.resolve(option('--dist', path.join(source, 'web', 'dist')));
const chromium = option('--chromium', '/usr/bin/chromium');
const ormyx = option('--ormyx', null);
const screenshot = option('--screenshot', null);
const puppeteerDir = path.join(source, 'web', 'node_modules', 'puppeteer-core');

const missing = [];
if (!ormyx || !fs.existsSync(ormyx)) missing.push('the native command (--ormyx PATH)');
if (!fs.existsSync(chromium)) missing.push(`Chromium at ${chromium} (Debian's chromium package)`);
if (!fs.existsSync(puppeteerDir)) missing.push(`${puppeteerDir} (npm ci in web/, which make web runs)`);
for (const f of ['index.html', 'app.js', 'app.css', 'worker.js', 'ormyx_engine.js'])
  if (!fs.existsSync(path.join(dist, f))) missing.push(`${path.join(dist, f)} (make web builds it)`);
if (missing.length) {
  console.error('page test: missing ' + missing.join('; '));
  process.exit(1);
}

const puppeteer = require(puppeteerDir);

// Bounded waits: every step of the page has this long at most.
const STEP = 30000;

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json', '.png': 'image/png' };

// A static server of web/dist alone (paths outside it are refused).
function serve() {
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = path.resolve(dist, '.' + (rel.endsWith('/') ? rel + 'index.html' : rel));
    if (!file.startsWith(dist + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// The rows of the summary table of a report page's HTML text, as the texts
// of their cells.
function summaryRows(html) {
  const table = /<table id="summary-table">([\s\S]*?)<\/table>/.exec(html);
  assert.ok(table, 'the native report page has no summary table');
  return [...table[1].matchAll(/<tr>((?:<td>[^<]*<\/td>)+)<\/tr>/g)]
    .map((m) => [...m[1].matchAll(/<td>([^<]*)<\/td>/g)].map((c) => c[1]));
}

// The native command's summary of an input file, from its report page.
function nativeSummary(input) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'ormyx-page-'));
  try {
    const r = spawnSync(ormyx, [input, '--out', out, '--html'], { encoding: 'utf8', timeout: 120000 });
    assert.ok(/status: (0|-\d+)/.test(r.stdout), `native run of ${input} failed: ${r.stdout}${r.stderr}`);
    const stem = path.basename(input).replace(/\.[^.]*$/, '');
    return summaryRows(fs.readFileSync(path.join(out, stem + '.html'), 'utf8'));
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
}

let server, browser, page, base;
const problems = [];   // console errors, page errors, failed requests

test.before(async () => {
  server = await serve();
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    executablePath: chromium, headless: true, timeout: STEP, protocolTimeout: 120000,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
  });
  page = await browser.newPage();
  page.setDefaultTimeout(STEP);
  await page.setViewport({ width: 1500, height: 1000 });
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) await new Promise((r) => server.close(r));
});

const modelSettled = () => page.waitForSelector('body:is([data-model=ok], [data-model=error])');

async function openTab(label) {
  const found = await page.evaluate((label) => {
    for (const tab of document.querySelectorAll('#form-view .je-tab--top, #form-view .je-tab'))
      if (tab.textContent.trim() === label) {
        tab.click();
        return true;
      }
    return false;
  }, label);
  assert.ok(found, `the form has no tab "${label}"`);
}

// Types a value into a form field and leaves it, or (leave false) only
// stops typing.
async function setField(name, value, leave = true) {
  const input = await page.waitForSelector(`#form-view [name="${name}"]`, { visible: true });
  await input.click({ clickCount: 3 });
  await input.type(String(value));
  if (leave) await page.keyboard.press('Tab');
  return input;
}

async function showView(which) {
  await page.click(`#view-tabs button[data-view=${which}]`);
}

async function textLines() {
  await showView('text');
  const lines = await page.$$eval('#text-view .cm-line', (l) => l.map((e) => e.textContent));
  await showView('form');
  return lines;
}

async function run() {
  const runs = await page.$eval('body', (b) => Number(b.dataset.runs || 0));
  // The report shown now is marked, so that its successor is told from it.
  const shown = await (await page.$('#report')).contentFrame();
  if (shown) await shown.evaluate(() => { window.shownBefore = true; }).catch(() => {});
  await page.click('#run');
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, { timeout: 120000 }, runs);
  const status = await page.$eval('#status', (e) => e.textContent);
  assert.strictEqual(await page.$eval('body', (b) => b.dataset.run), 'done', `the run failed: ${status}`);
  return pageSummary();
}

// The summary table of the report page shown in the frame.
async function pageSummary() {
  const handle = await page.waitForSelector('#report');
  const deadline = Date.now() + STEP;
  for (;;) {
    const frame = await handle.contentFrame();
    const rows = frame && await frame.evaluate(() => {
      if (window.shownBefore) return null;
      const t = document.getElementById('summary-table');
      const charts = document.querySelectorAll('canvas').length;
      return t && charts ? [...t.rows].slice(1).map((r) => [...r.cells].map((c) => c.textContent)) : null;
    }).catch(() => null);
    if (rows) return rows;
    if (Date.now() > deadline) throw new Error('no report page with a summary table and charts was shown');
    await new Promise((r) => setTimeout(r, 100));
  }
}

test('the example with its head shear changed in the form runs to the native summary', async () => {
  await page.goto(base, { waitUntil: 'load' });
  await page.waitForSelector('body[data-state=ready]', { timeout: 60000 });
  const ready = Date.now();
  await page.select('#example', 'us_soft_clay');
  await modelSettled();
  const clicked = Date.now();
  const example = await run();
  const status = await page.$eval('#status', (e) => e.textContent);
  console.log(`page: the example's report shown ${Date.now() - ready} ms after the page was ready ` +
    `(${Date.now() - clicked} ms after Run; the engine: ${/(\d+) ms/.exec(status)[1]} ms)`);

  await openTab('load cases');
  await setField('root[load_cases][0][shear]', 60000);
  await page.waitForSelector('body[data-model=checking]').catch(() => {});
  await modelSettled();
  assert.strictEqual(await page.$eval('body', (b) => b.dataset.model), 'ok');
  const lines = await textLines();
  const shear = lines.find((l) => /^shear\s*=/.test(l));
  assert.ok(shear && Number(shear.split('=')[1]) === 60000, `the text view shows no changed shear: ${shear}`);

  const rows = await run();
  const again = await page.$eval('#status', (e) => e.textContent);
  console.log(`page: the changed model run again, the engine: ${/(\d+) ms/.exec(again)[1]} ms`);
  assert.notDeepStrictEqual(rows, example, 'the changed shear changed nothing');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ormyx-page-model-'));
  try {
    const file = path.join(dir, 'us_soft_clay.toml');
    fs.writeFileSync(file, lines.join('\n') + '\n');
    const native = nativeSummary(file);
    assert.strictEqual(rows[0][2], native[0][2], 'pile-head deflection');
    assert.deepStrictEqual(rows, native);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  if (screenshot) await page.screenshot({ path: screenshot });
});

// Clicks a button of the page that downloads a file, and returns the file.
async function downloaded(selector, dir, name) {
  const file = path.join(dir, name);
  fs.rmSync(file, { force: true });
  await page.click(selector);
  const deadline = Date.now() + STEP;
  while (!fs.existsSync(file) || fs.existsSync(file + '.crdownload')) {
    if (Date.now() > deadline) throw new Error(`${name} was not downloaded`);
    await new Promise((r) => setTimeout(r, 100));
  }
  await new Promise((r) => setTimeout(r, 100));
  return fs.readFileSync(file);
}

test('the model and the run files download', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ormyx-page-downloads-'));
  const cdp = await page.createCDPSession();
  try {
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    const toml = await downloaded('#save-toml', dir, 'us_soft_clay.toml');
    const lines = await textLines();
    assert.strictEqual(toml.toString('utf8'), lines.join('\n'), 'the .toml saved is the text view');
    // The .inp saved is what the native converter writes of that model.
    const inp = await downloaded('#save-inp', dir, 'us_soft_clay.inp');
    const native = path.join(dir, 'native.inp');
    const r = spawnSync(ormyx, ['convert', path.join(dir, 'us_soft_clay.toml'), '-o', native], { encoding: 'utf8' });
    assert.strictEqual(r.status, 0, r.stderr);
    assert.ok(inp.equals(fs.readFileSync(native)), 'the .inp saved is the native conversion');
    // The run files of the last run: the report and the plot file.
    const out = await downloaded('#downloads button[data-file=out]', dir, 'us_soft_clay.out');
    assert.match(out.toString('latin1'), /Drilled shaft, 48 in diameter/, 'the report of the model');
    const plt = await downloaded('#downloads button[data-file=plt]', dir, 'us_soft_clay.plt');
    assert.ok(plt.length > 0, 'the plot file is empty');
    const html = await downloaded('#downloads button[data-file=html]', dir, 'us_soft_clay.html');
    assert.match(html.toString('utf8'), /<table id="summary-table">/);
    // The results document of the run (the engine's tests hold it to the
    // native command's byte for byte): offered beside the others, and it parses.
    const label = await page.$eval('#downloads button[data-file=json]', (b) => b.textContent);
    assert.strictEqual(label, 'JSON results (.json)');
    const doc = JSON.parse((await downloaded('#downloads button[data-file=json]', dir, 'us_soft_clay.json')).toString('utf8'));
    assert.strictEqual(doc.format, 'ormyx-results');
    assert.strictEqual(doc.input, 'us_soft_clay.toml', 'the model file is the input');
    assert.ok(doc.cases.length > 0 && doc.summary.length === doc.cases.length, 'the load cases and their summary');
  } finally {
    await cdp.detach().catch(() => {});
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a value out of range is marked at its field as it is typed', async () => {
  await openTab('options');
  const name = 'root[options][max_iterations]';
  await setField(name, 5, false);
  const message = await page.waitForFunction((name) => {
    const input = document.querySelector(`#form-view [name="${name}"]`);
    const group = input && input.closest('.form-control');
    const err = group && group.querySelector('.errmsg');
    return err && err.style.display !== 'none' && err.textContent.trim() ? err.textContent : null;
  }, {}, name).then((h) => h.jsonValue());
  assert.match(message, /30/, 'the message gives the limit');
  await setField(name, 100);
  await page.waitForFunction((name) => {
    const err = document.querySelector(`#form-view [name="${name}"]`).closest('.form-control').querySelector('.errmsg');
    return !err || err.style.display === 'none' || err.textContent.trim() === '';
  }, {}, name);
  await modelSettled();
});

test('a broken TOML text is marked at its line', async () => {
  await showView('text');
  const content = await page.waitForSelector('#text-view .cm-content', { visible: true });
  const key = async (k, ctrl) => {
    if (ctrl) await page.keyboard.down('Control');
    await page.keyboard.press(k);
    if (ctrl) await page.keyboard.up('Control');
  };
  // Clicks the line that reads `text` and puts the cursor at its end.
  const toEndOf = async (text) => {
    const lines = await page.$$('#text-view .cm-line');
    for (const l of lines)
      if (await l.evaluate((e) => e.textContent) === text) {
        await l.click();
        await key('End');
        return;
      }
    throw new Error(`no line reads ${text}`);
  };
  const before = (await textLines()).concat();
  await showView('text');
  const target = 'loading = "static"';
  const cases = [
    // A TOML syntax error at the end of a line of the options.
    { keys: async () => { await toEndOf(target); await page.keyboard.type(' x'); },
      text: /^loading = "static" x$/, line: before.indexOf(target) + 1 },
    // A key the model does not know, on a line of its own at the end.
    { keys: async () => { await key('End', true); await page.keyboard.type('\nunknown_key = 1'); },
      text: /^unknown_key = 1$/, line: before.length + 1 },
    // Good TOML the engine refuses at a key: the first layer's bottom above
    // its top, which the form shows at that field, in the layers' tab.
    { keys: async () => { await toEndOf('bottom = 20.0');
      for (let k = 0; k < 4; ++k) await key('Backspace');
      await page.keyboard.type('-5.0'); },
      text: /^bottom = -5\.0$/, line: before.indexOf('bottom = 20.0') + 1,
      field: { name: 'root[layers][0][bottom]', message: /above its top/ } },
  ];
  assert.ok(cases[0].line > 1, `the model has a line ${target}`);
  for (const c of cases) {
    await content.click();
    await c.keys();
    await page.waitForSelector('body[data-model=error]');
    // The tinted line, and the number the gutter shows beside it.
    const marked = await page.$$eval('#text-view .cm-line.cm-errorLine', (lines) => lines.map((l) => {
      const top = l.getBoundingClientRect().top;
      const numbers = [...document.querySelectorAll('#text-view .cm-lineNumbers .cm-gutterElement')];
      const n = numbers.find((g) => Math.abs(g.getBoundingClientRect().top - top) < 2);
      return { text: l.textContent, number: n ? Number(n.textContent) : null };
    }));
    assert.strictEqual(marked.length, 1, 'one line is marked');
    assert.match(marked[0].text, c.text);
    const line = c.line;
    assert.strictEqual(marked[0].number, line, 'the marked line\'s number');
    assert.ok(await page.$('#text-view .cm-lintRange-error'), 'the error is underlined');
    assert.ok(await page.$('#text-view .cm-lint-marker-error'), 'the gutter marks the error');
    assert.match(await page.$eval('#model-error', (e) => e.textContent), new RegExp(`line ${line}\\b|:${line}:\\d+: `),
      'the message gives the line');
    if (c.field) {
      await showView('form');
      const shown = await page.waitForFunction((name) => {
        const input = document.querySelector(`#form-view [name="${name}"]`);
        const err = input && input.offsetParent && input.closest('.form-control').querySelector('.errmsg');
        return err && err.style.display !== 'none' ? err.textContent : null;
      }, {}, c.field.name).then((h) => h.jsonValue());
      assert.match(shown, c.field.message);
      await showView('text');
      await content.click();
    }
    // Undone, the text reads again.
    for (let k = 0; k < 10 && await page.$eval('body', (b) => b.dataset.model) !== 'ok'; ++k) {
      await key('z', true);
      await page.waitForSelector('body:is([data-model=ok], [data-model=error])');
      await new Promise((r) => setTimeout(r, 400));
      await page.waitForSelector('body:is([data-model=ok], [data-model=error])');
    }
    assert.strictEqual(await page.$eval('body', (b) => b.dataset.model), 'ok');
    assert.strictEqual(await page.$('#text-view .cm-errorLine'), null);
  }
  await showView('form');
});

test('a .inp file opened in the page runs to the native summary', async () => {
  const input = path.join(source, 'examples', 'us_pipe_api_sand.inp');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([input]);
  await page.waitForFunction(() => document.getElementById('model-name').textContent === 'us_pipe_api_sand.inp');
  await modelSettled();
  assert.strictEqual(await page.$eval('body', (b) => b.dataset.model), 'ok');
  const rows = await run();
  assert.deepStrictEqual(rows, nativeSummary(input));
});

test('a .toml file dropped on the page opens', async () => {
  const text = fs.readFileSync(path.join(source, 'examples', 'si_ei_only.toml'), 'utf8');
  // The drop as the browser delivers it: a DataTransfer with the file, over
  // the report frame's place (the page takes the drop there too).
  await page.evaluate((text) => {
    const dt = new DataTransfer();
    dt.items.add(new File([text], 'dropped.toml', { type: 'application/toml' }));
    const target = document.getElementById('results');
    for (const type of ['dragenter', 'dragover', 'drop'])
      target.dispatchEvent(new DragEvent(type, { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, text);
  await page.waitForFunction(() => document.getElementById('model-name').textContent === 'dropped.toml');
  await modelSettled();
  assert.strictEqual(await page.$eval('body', (b) => b.dataset.model), 'ok');
  assert.strictEqual((await textLines()).join('\n').replace(/\n?$/, '\n'), text);
  assert.ok(!(await page.$eval('body', (b) => b.classList.contains('dragging'))), 'the drop hint is gone');
});

// Every example, opened from the picker, goes through the form unchanged:
// after an edit of its title in the form, undone, the text view holds the
// native converter's canonical form of the example.
test('every example goes through the form unchanged', async () => {
  const names = fs.readdirSync(path.join(source, 'examples')).filter((f) => f.endsWith('.toml'))
    .map((f) => f.slice(0, -5)).sort();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ormyx-page-canonical-'));
  try {
    for (const name of names) {
      await page.select('#example', name);
      await page.waitForFunction((n) => document.getElementById('model-name').textContent === n + '.toml', {}, name);
      await modelSettled();
      assert.strictEqual(await page.$eval('body', (b) => b.dataset.model), 'ok', `${name} opens without an error`);
      await openTab('General');
      const title = await page.waitForSelector('#form-view [name="root[title]"]', { visible: true });
      for (const edit of [async () => page.keyboard.type('!'), async () => page.keyboard.press('Backspace')]) {
        await title.click();
        await page.keyboard.press('End');
        await edit();
        await page.keyboard.press('Tab');
        await page.waitForSelector('body[data-model=checking]', { timeout: 2000 }).catch(() => {});
        await modelSettled();
      }
      const file = path.join(dir, name + '.toml');
      const r = spawnSync(ormyx, ['convert', path.join(source, 'examples', name + '.toml'), '-o', file], { encoding: 'utf8' });
      assert.strictEqual(r.status, 0, r.stderr);
      const canonical = fs.readFileSync(file, 'utf8');
      const text = (await textLines()).join('\n');
      assert.strictEqual(text.replace(/\n?$/, '\n'), canonical, `${name} after the form`);
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the console shows no error', () => {
  assert.deepStrictEqual(problems, []);
});
