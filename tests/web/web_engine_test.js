#!/usr/bin/env node
// The WebAssembly engine (web/dist, built by `make web`) against the native
// command: every example and every input under tests/data is run by both, and
// the report, plot, run-message and moment-curvature files, the report page
// and the results document (--json) must agree byte for byte, the date and
// time line aside (the results document holds neither date nor folder). The page writer is
// also given the native run's files, and must write the native page from them. The input is given to the WebAssembly run
// under the same absolute name, so that the folder line of the report agrees
// too. One example also goes through web/worker.js as a page would use it,
// which must answer with what the engine gives directly.
//
//   node tests/web/web_engine_test.js --ormyx build/ormyx [--source .] [--dist web/dist]
//
// Exits with 77 (skipped) when the web build is missing.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { setup, inputs, nativeRun: nativeRunOf, firstDifference, assertSameFiles, startWorker } =
  require('./web_support.js');

const { source, dist, ormyx, engineFile } = setup();

const test = require('node:test');
const assert = require('node:assert');

const nativeRun = (input, out) => nativeRunOf(ormyx, input, out);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ormyx-web-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

test('the WebAssembly engine writes the native run files and report pages', async (t) => {
  const engine = await require(engineFile)();
  let total = 0;
  for (const input of inputs(source, ['.inp'])) {
    const name = path.relative(source, input);
    const native = nativeRun(input, fs.mkdtempSync(path.join(work, 'native-')));
    await t.test(`${name}: run files`, () => {
      const start = performance.now();
      const web = engine.runAnalysis({ name: input, input: fs.readFileSync(input), html: true, json: true });
      total += performance.now() - start;
      assert.strictEqual(web.status, native.status, 'status');
      assertSameFiles(native.files, web.files, path.basename(input));
      const stem = path.basename(input, '.inp');
      assert.strictEqual(web.jsonError, undefined);
      assert.ok(web.json === Buffer.from(native.files[stem + '.json']).toString('utf8'),
                `${stem}.json differs at ${firstDifference(native.files[stem + '.json'].toString('utf8'), web.json)}`);
    });
    // The page writer alone, from the native run's own files: what
    // `ormyx plot STEM.plt` writes.
    await t.test(`${name}: report page of the native run files`, (st) => {
      const stem = path.basename(input, '.inp');
      if (!native.files[stem + '.html']) return st.skip('the native run wrote no page');
      const page = engine.reportPage({ name: stem + '.plt', plot: native.files[stem + '.plt'],
                                       messages: native.files[stem + '.msg'],
                                       report: native.files[stem + '.out'] });
      assert.ok(page === Buffer.from(native.files[stem + '.html']).toString('utf8'),
                `${stem}.html differs at ${firstDifference(native.files[stem + '.html'].toString('utf8'), page)}`);
    });
  }
  console.log(`# WebAssembly runs of all inputs (with their pages): ${total.toFixed(0)} ms`);
});

test('the page writer names the line of a plot file it cannot read', async () => {
  const engine = await require(engineFile)();
  assert.throws(() => engine.reportPage({ name: 'broken.plt', plot: 'no records here\n' }),
                /^Error: reportPage: broken\.plt:1: /);
  assert.throws(() => engine.reportPage({ name: 'none.plt' }), /the plot file is needed/);
});

test('the engine refuses a name that NAMES.DAT cannot carry and runs on', async () => {
  const engine = await require(engineFile)();
  for (const name of ['', 'a\nb.inp', 'x'.repeat(201), 'NAMES.DAT', 'dir/'])
    assert.throws(() => engine.runAnalysis({ name, input: 'x' }), /runAnalysis:/, JSON.stringify(name));
  // An input error: the same files, page included, as the native command's.
  const empty = path.join(fs.mkdtempSync(path.join(work, 'empty-')), 'empty.inp');
  fs.writeFileSync(empty, '');
  const native = nativeRun(empty, fs.mkdtempSync(path.join(work, 'native-')));
  const r = engine.runAnalysis({ name: empty, input: '', html: true, json: true });
  assert.strictEqual(r.status, 125, 'input error 25');
  assert.strictEqual(r.status, native.status);
  assert.match(r.messages, /Size of input data file is 0 bytes/);
  assertSameFiles(native.files, r.files, 'empty input');
  const doc = JSON.parse(r.json);
  assert.strictEqual(doc.status, 125);
  assert.strictEqual(doc.error.code, 'INP00025', 'the document carries the input error');
  assert.deepStrictEqual(engine.FS.readdir('/run').filter((f) => f !== '.' && f !== '..'), [],
                         'the work folder is emptied');
});

test('an index fault is thrown and caught inside the module', async () => {
  const engine = await require(engineFile)();
  assert.strictEqual(engine._ormyx_exception_check(2), 0, 'an index in range reads the array');
  for (const index of [0, 4, -7])
    assert.strictEqual(engine._ormyx_exception_check(index), -1, `index ${index}: the fault and its text`);
  const r = engine.runAnalysis({ name: 'empty.inp', input: '' });
  assert.ok(r.status > 0, 'the engine runs on after a caught fault');
});

test('the worker answers run requests as the engine runs them', async () => {
  const input = path.join(source, 'examples', 'us_soft_clay.inp');
  const engine = await require(engineFile)();
  const direct = engine.runAnalysis({ name: input, input: fs.readFileSync(input), html: true, json: true });
  const { worker, next } = startWorker(dist);
  assert.strictEqual((await next()).ready, true);
  worker.onmessage({ data: { id: 7, name: input, input: fs.readFileSync(input), html: true, json: true } });
  const reply = await next();
  assert.strictEqual(reply.id, 7);
  assert.strictEqual(reply.error, undefined);
  assert.strictEqual(reply.result.status, direct.status);
  assert.strictEqual(reply.result.report.split('\n').length, direct.report.split('\n').length);
  assert.ok(reply.result.milliseconds > 0);
  assert.strictEqual(reply.result.json, direct.json);
  assertSameFiles(direct.files, reply.result.files, 'worker');
  worker.onmessage({ data: { id: 8, name: '', input: 'x' } });
  const refused = await next();
  assert.strictEqual(refused.id, 8);
  assert.match(refused.error, /cannot be used/);
  // The engine is still usable after a refused request.
  worker.onmessage({ data: { id: 9, name: 'again.inp', input: fs.readFileSync(input) } });
  const again = await next();
  assert.strictEqual(again.id, 9);
  assert.strictEqual(again.result.status, direct.status);
  assert.ok('again.out' in again.result.files);
});
