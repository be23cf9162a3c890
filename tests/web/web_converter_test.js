#!/usr/bin/env node
// The model-file converter of the WebAssembly engine (web/dist, built by
// `make web`) against the native command:
// - every example and every input under tests/data, model file or positional,
//   converted both ways: the same bytes as `ormyx convert` writes, or the same
//   error text;
// - numbers of every magnitude written in their shortest form as the native
//   writer writes them;
// - a table of broken documents: the native error text, with the line,
//   column and key worked out by hand;
// - modelSchema(): docs/model-schema.json;
// - every example model file run as `ormyx FILE.toml` runs it: the same run
//   files, report page and results document, the date and time line and the
//   work folder's name aside; a model file that breaks a rule runs nothing and gives its error;
// - the worker's convert and schema requests.
//
//   node tests/web/web_converter_test.js --ormyx build/ormyx [--source .] [--dist web/dist]
//
// Exits with 77 (skipped) when the web build is missing.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { setup, inputs, filesUnder, nativeRun, firstDifference, assertSameFiles, startWorker } =
  require('./web_support.js');

const { source, dist, ormyx, engineFile } = setup();

const test = require('node:test');
const assert = require('node:assert');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ormyx-web-convert-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

const kindOf = (file) => (path.extname(file) === '.toml' ? 'toml' : 'inp');

// `ormyx convert NAME` in a folder that holds the document as NAME (so that
// its error text names it as the web converter is given it): the bytes
// written, or the error text (standard error less its line end).
function nativeConvert(name, bytes, to) {
  const dir = fs.mkdtempSync(path.join(work, 'convert-'));
  fs.writeFileSync(path.join(dir, name), bytes);
  const stem = path.basename(name, path.extname(name));
  // The default output name, the other kind's; the same kind goes to a folder.
  const out = kindOf(name) === to ? path.join('out', `${stem}.${to}`) : `${stem}.${to}`;
  fs.mkdirSync(path.join(dir, 'out'));
  const r = spawnSync(ormyx, ['convert', name, '-o', out], { cwd: dir, encoding: 'utf8' });
  if (r.status === 0) return { bytes: fs.readFileSync(path.join(dir, out)) };
  assert.strictEqual(r.status, 1, `ormyx convert ${name}: ${r.stderr}`);
  return { error: r.stderr.replace(/\n$/, '') };
}

// The web conversion against the native one.
function assertSameConversion(engine, name, bytes, to) {
  const native = nativeConvert(name, bytes, to);
  const web = engine.convertModel({ from: kindOf(name), to, name, text: bytes });
  if (native.error !== undefined) {
    assert.ok(web.error, `${name} to ${to}: the native command refuses it: ${native.error}`);
    assert.strictEqual(web.error.message, native.error);
    return web;
  }
  assert.strictEqual(web.error, undefined, `${name} to ${to}: ${web.error && web.error.message}`);
  const a = native.bytes.toString('latin1');
  const b = Buffer.from(web.bytes).toString('latin1');
  assert.ok(a === b, `${name} to ${to} differs at ${firstDifference(a, b)}`);
  if (to === 'toml') assert.strictEqual(web.text, native.bytes.toString('utf8'), 'the text of the bytes');
  return web;
}

test('every input converts both ways to what `ormyx convert` writes', async (t) => {
  const engine = await require(engineFile)();
  for (const input of inputs(source, ['.toml', '.inp'])) {
    const bytes = fs.readFileSync(input);
    for (const to of ['toml', 'inp'])
      await t.test(`${path.relative(source, input)} to ${to}`, () =>
        assertSameConversion(engine, path.basename(input), bytes, to));
  }
});

// The numbers of a model file, written back by the converter in their
// shortest form. A fixed sequence of doubles of every sign and magnitude of
// the normal range: random bit patterns, decimals of 1 to 17 digits, powers
// of two (where the neighbours below are closer than those above) and exact
// integers beyond 2^53, whose fixed form has all their digits. (Numbers below
// the normal range are left out: the two standard libraries' text streams,
// which the TOML reader uses, differ on those.)
function numbers() {
  let state = 0x9e3779b9;
  const next32 = () => {  // xorshift32
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state;
  };
  const view = new DataView(new ArrayBuffer(8));
  const found = [];
  while (found.length < 150) {
    view.setUint32(0, next32());
    view.setUint32(4, next32());
    const x = view.getFloat64(0);
    const exponent = (view.getUint16(0) >> 4) & 0x7ff;
    if (exponent !== 0 && exponent !== 0x7ff) found.push(x);
  }
  for (let i = 0; i < 100; ++i) {
    const digits = String(next32()) + String(next32()).padStart(10, '0');
    const x = Number(`${digits.slice(0, 1 + next32() % 17)}e${next32() % 80 - 40}`);
    found.push(i % 2 ? -x : x);
  }
  for (let e = -1022; e <= 1023; e += 41) found.push(2 ** e);
  for (let e = 53; e <= 90; e += 3) found.push(2 ** e + 2 ** (e - 52) * (next32() % 1000));
  found.push(0.1, 0.3, 1e-5, 1e-4, 1e-3, 100000.0, 123456.0, 1e15, 1e16, 1e21, 1e22, 1e23, 2 ** 70,
             Number.MAX_VALUE, Number.MIN_VALUE * 2 ** 52, -0.5, 9.5, 2.5);
  return found;
}

test('numbers are written in the shortest form the native writer gives', async (t) => {
  const engine = await require(engineFile)();
  const base = fs.readFileSync(path.join(source, 'tests', 'data', 'model_base.toml'), 'utf8');
  const all = numbers();
  // 50 points of the distributed load a document, the most it holds.
  for (let first = 0; first < all.length; first += 50) {
    const points = all.slice(first, first + 50)
      .map((x, i) => `[[distributed_load]]\ndepth = ${i}.0\nload = ${x.toExponential()}\n`).join('');
    const text = base.replace('[[load_cases]]', points + '[[load_cases]]');
    for (const to of ['toml', 'inp'])
      await t.test(`numbers ${first + 1} to ${first + 50} to ${to}`, () => {
        const web = assertSameConversion(engine, 'numbers.toml', Buffer.from(text), to);
        assert.ok(!web.error, 'the document is valid');
      });
  }
});

// A document of the base model with one change, or a whole positional input.
const BASE = () => fs.readFileSync(path.join(source, 'tests', 'data', 'model_base.toml'), 'latin1');
const changed = (from, to) => () => {
  const text = BASE();
  assert.ok(text.includes(from), from);
  return Buffer.from(text.replace(from, to), 'latin1');
};
const EXAMPLE_INP = () => fs.readFileSync(path.join(source, 'examples', 'us_soft_clay.inp'), 'latin1');

// name, document, and the place worked out by hand: line, column (0 when
// the message gives none), key path ('' for none).
const BROKEN = [
  { what: 'a misspelt key', name: 'misspelt.toml',
    text: changed('cohesion = [400.0, 650.0]', 'cohesoin = [400.0, 650.0]'),
    line: 31, column: 1, path: 'layers[1].cohesoin' },
  { what: 'an integer out of range', name: 'range.toml',
    text: changed('max_iterations = 100', 'max_iterations = 20'),
    line: 5, column: 18, path: 'options.max_iterations' },
  { what: 'a real number out of range', name: 'tolerance.toml',
    text: changed('tolerance = 1e-5', 'tolerance = 0.5'),
    line: 6, column: 13, path: 'options.tolerance' },
  { what: 'a layer bottom above its top', name: 'layers.toml',
    text: changed('bottom = 60.0', 'bottom = 10.0'),
    line: 37, column: 10, path: 'layers[2].bottom' },
  { what: 'a TOML syntax error', name: 'syntax.toml',
    text: changed('units = "uscs"', 'units = "uscs" x'),
    line: 1, column: 16, path: '' },
  { what: 'a number that is not one', name: 'number.toml',
    text: changed('bottom = 20.0\n', 'bottom = 20.0.0\n'),
    line: 29, column: 14, path: '' },
  { what: 'a non-ASCII character outside a string', name: 'ascii.toml',
    text: changed('title = "Base"', 'title = "Base" \u00e9'),
    line: 2, column: 16, path: '' },
  { what: 'an unknown soil model', name: 'soil.toml',
    text: changed('"reese_sand"', '"granite"'),
    line: 35, column: 9, path: 'layers[2].model' },
  { what: 'a word for a number in a positional input', name: 'five.inp',
    text: () => Buffer.from('ORMYXP6\nTIP SHEAR\nfive\n'),
    line: 3, column: 0, path: '' },
  { what: 'a positional input whose model file breaks a rule', name: 'iterations.inp', to: 'toml',
    text: () => Buffer.from(EXAMPLE_INP().replace('MaxIterations 300\n', 'MaxIterations 3000\n'), 'latin1'),
    line: 0, column: 0, path: 'options.max_iterations' },
];

test('a broken document gives the native error text and its place', async (t) => {
  const engine = await require(engineFile)();
  for (const c of BROKEN) {
    await t.test(c.what, () => {
      const text = c.text();
      const targets = c.to ? [c.to] : ['toml', 'inp'];
      for (const to of targets) {
        const web = assertSameConversion(engine, c.name, text, to);
        assert.ok(web.error, `${c.what} to ${to}: refused`);
        const { line, column, path: key } = web.error;
        assert.deepStrictEqual({ line, column, path: key }, { line: c.line, column: c.column, path: c.path },
                               `${c.what} to ${to}: ${web.error.message}`);
        // The text leads with the same place.
        if (c.line > 0) {
          const place = `${c.name}:${c.line}:${c.column}: ` + (c.path ? `${c.path}: ` : '');
          assert.ok(web.error.message.startsWith(place), web.error.message);
        }
      }
    });
  }
});

test('a request of a kind other than toml or inp is refused', async () => {
  const engine = await require(engineFile)();
  assert.throws(() => engine.convertModel({ from: 'json', to: 'toml', name: 'a.json', text: '{}' }),
                /^Error: convertModel: /);
  assert.throws(() => engine.convertModel({ from: 'toml', to: 'inp', name: 'a.toml' }),
                /^Error: convertModel: the text/);
  const r = engine.convertModel({ from: 'toml', to: 'inp', name: 'a.toml', text: BASE() });
  assert.strictEqual(r.error, undefined, 'the converter works on');
});

test('modelSchema() is docs/model-schema.json', async () => {
  const engine = await require(engineFile)();
  const schema = engine.modelSchema();
  assert.ok(schema === fs.readFileSync(path.join(source, 'docs', 'model-schema.json'), 'utf8'),
            `the schema differs at ${firstDifference(fs.readFileSync(path.join(source, 'docs', 'model-schema.json'), 'utf8'), schema)}`);
});

// The report names the folder the engine ran in: the command's work folder
// under the output folder, the module's /run.
test('a model file runs as `ormyx FILE.toml` runs it', async (t) => {
  const engine = await require(engineFile)();
  for (const input of inputs(source, ['.toml']).filter((f) => path.dirname(f).endsWith('examples'))) {
    const name = path.basename(input);
    await t.test(name, () => {
      const native = nativeRun(ormyx, input, fs.mkdtempSync(path.join(work, 'native-')));
      const web = engine.runAnalysis({ name, input: fs.readFileSync(input), html: true, json: true });
      assert.strictEqual(web.error, undefined, web.error && web.error.message);
      assert.strictEqual(web.status, native.status, 'status');
      assertSameFiles(native.files, web.files, name, true);
      const stem = path.basename(name, '.toml');
      assert.match(web.report, new RegExp(`Name of input data file: +${stem}\\.toml\\n`));
      assert.match(web.report, /Path to file locations: +\/run\/\n/);
    });
  }
});

test('a model file that breaks a rule runs nothing and gives its error', async () => {
  const engine = await require(engineFile)();
  const input = path.join(fs.mkdtempSync(path.join(work, 'rule-')), 'rule.toml');
  fs.writeFileSync(input, changed('max_iterations = 100', 'max_iterations = 3000')());
  const out = fs.mkdtempSync(path.join(work, 'native-'));
  const r = spawnSync(ormyx, [input, '--out', out, '--html'], { encoding: 'utf8' });
  assert.strictEqual(r.status, 1, r.stdout + r.stderr);
  assert.deepStrictEqual(filesUnder(out), {}, 'the native command wrote no file');
  const prefix = `ormyx: ${input}: `;
  assert.ok(r.stderr.startsWith(prefix), r.stderr);

  const web = engine.runAnalysis({ name: input, input: fs.readFileSync(input), html: true });
  assert.deepStrictEqual(web, { error: { message: r.stderr.slice(prefix.length).replace(/\n$/, ''),
                                          line: 5, column: 18, path: 'options.max_iterations' } });
  const written = engine.FS.analyzePath('/run').exists ? engine.FS.readdir('/run') : [];
  assert.deepStrictEqual(written.filter((f) => f !== '.' && f !== '..'), [],
                         'nothing was written into the work folder');
  const good = engine.runAnalysis({ name: 'base.toml', input: BASE() });
  assert.strictEqual(good.error, undefined, 'the engine runs on');
  assert.ok('base.out' in good.files);
});

test('the worker answers convert and schema requests', async () => {
  const engine = await require(engineFile)();
  const text = fs.readFileSync(path.join(source, 'examples', 'us_soft_clay.toml'));
  const { worker, next } = startWorker(dist);
  assert.strictEqual((await next()).ready, true);

  worker.onmessage({ data: { id: 1, convert: { from: 'toml', to: 'inp', name: 'pile.toml', text } } });
  const converted = await next();
  assert.strictEqual(converted.id, 1);
  assert.strictEqual(converted.result.text,
                     engine.convertModel({ from: 'toml', to: 'inp', name: 'pile.toml', text }).text);

  const broken = changed('"reese_sand"', '"granite"')();
  worker.onmessage({ data: { id: 2, convert: { from: 'toml', to: 'toml', name: 'b.toml', text: broken } } });
  const refused = await next();
  assert.strictEqual(refused.id, 2);
  assert.strictEqual(JSON.stringify(refused.result),
                     JSON.stringify(engine.convertModel({ from: 'toml', to: 'toml', name: 'b.toml', text: broken })));

  worker.onmessage({ data: { id: 3, schema: true } });
  const schema = await next();
  assert.strictEqual(schema.id, 3);
  assert.strictEqual(schema.result, engine.modelSchema());

  worker.onmessage({ data: { id: 4, convert: { from: 'xml', to: 'toml', name: 'x', text: '' } } });
  const bad = await next();
  assert.strictEqual(bad.id, 4);
  assert.match(bad.error, /^convertModel: /);

  // A model file run through the worker, after the refused request.
  worker.onmessage({ data: { id: 5, name: 'pile.toml', input: text } });
  const run = await next();
  assert.strictEqual(run.id, 5);
  assert.strictEqual(run.result.status, engine.runAnalysis({ name: 'pile.toml', input: text }).status);
  assert.ok('pile.out' in run.result.files);
  worker.onmessage({ data: { id: 6, name: 'b.toml', input: broken } });
  const runRefused = await next();
  assert.strictEqual(runRefused.id, 6);
  assert.strictEqual(runRefused.result.error.path, 'layers[2].model');
});
