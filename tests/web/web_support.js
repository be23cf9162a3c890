// What the tests of the WebAssembly engine share: their options, the native
// command's runs, the comparison of run files, and web/worker.js in a
// context such as a browser gives a worker.
'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');
const assert = require('node:assert');
const { spawnSync } = require('child_process');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

// The folders and the native command the test is given; exits with 77
// (skipped) when the web build is missing, with 2 when the command is.
function setup() {
  const source = path.resolve(option('--source', path.join(__dirname, '..', '..')));
  const dist = path.resolve(option('--dist', path.join(source, 'web', 'dist')));
  const ormyx = option('--ormyx', null);
  const engineFile = path.join(dist, 'ormyx_engine.js');
  if (!fs.existsSync(engineFile)) {
    console.log(`skipped: no web build at ${dist} (make web builds it)`);
    process.exit(77);
  }
  if (!ormyx || !fs.existsSync(ormyx)) {
    console.error('the native command is needed: --ormyx PATH');
    process.exit(2);
  }
  return { source, dist, ormyx: path.resolve(ormyx), engineFile };
}

// The files of examples/ and, at any depth, of tests/data/ whose names end
// in one of the extensions, sorted.
function inputs(source, extensions) {
  const found = [];
  const walk = (dir, deep) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name < b.name ? -1 : 1)) {
      const p = path.join(dir, e.name);
      if (e.isDirectory() && deep) walk(p, deep);
      else if (e.isFile() && extensions.includes(path.extname(e.name))) found.push(p);
    }
  };
  walk(path.join(source, 'examples'), false);
  walk(path.join(source, 'tests', 'data'), true);
  return found;
}

// The line that holds the date and time of the run replaced by a mark; with
// folder set, also the line of the folder the engine ran in.
function masked(bytes, folder) {
  return Buffer.from(bytes).toString('latin1').split('\n')
    .map((l) => (l.includes('Date:  ') && l.includes('Time:  ') ? '<date and time>'
      : folder && l.includes('Path to file locations:') ? '<folder>' : l)).join('\n');
}

// Every file under a folder, by its name relative to the folder.
function filesUnder(dir) {
  const files = {};
  const collect = (d, prefix) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      if (e.isDirectory()) collect(path.join(d, e.name), prefix + e.name + '/');
      else files[prefix + e.name] = fs.readFileSync(path.join(d, e.name));
    }
  };
  collect(dir, '');
  return files;
}

// The files of a native run with its report page and results document,
// named as runAnalysis names them.
function nativeRun(ormyx, input, out) {
  const r = spawnSync(ormyx, [input, '--out', out, '--html', '--json'], { encoding: 'latin1' });
  const m = /status: (-?\d+)/.exec(r.stdout);
  assert.ok(m, `the native command gave no status for ${input}: ${r.stdout}${r.stderr}`);
  return { status: Number(m[1]), files: filesUnder(out) };
}

// The first line at which two texts part, for the failure message.
function firstDifference(a, b) {
  const la = a.split('\n');
  const lb = b.split('\n');
  for (let i = 0; i < Math.max(la.length, lb.length); ++i)
    if (la[i] !== lb[i]) return `line ${i + 1}:\n  native: ${la[i]}\n  web:    ${lb[i]}`;
  return 'no difference';
}

function assertSameFiles(native, web, what, folder) {
  assert.deepStrictEqual(Object.keys(web).sort(), Object.keys(native).sort(), `${what}: the run files`);
  const differing = [];
  for (const name of Object.keys(native).sort()) {
    const a = masked(native[name], folder);
    const b = masked(web[name], folder);
    if (a !== b) differing.push(`${name} differs at ${firstDifference(a, b)}`);
  }
  assert.deepStrictEqual(differing, [], `${what}: files differ`);
}

// web/worker.js in a context that has what a browser gives a worker
// (self, importScripts, postMessage) and no Node globals. Returns the
// worker's context (its onmessage takes the requests) and next(), the
// promise of its next reply.
function startWorker(dist) {
  const replies = [];
  let wake = null;
  const context = {
    console, performance, TextDecoder, TextEncoder, WebAssembly, atob, setTimeout, clearTimeout,
    location: { href: 'file://' + path.join(dist, 'worker.js') },
    postMessage: (message) => { replies.push(message); if (wake) wake(); },
  };
  context.self = context;
  context.importScripts = (...files) => {
    for (const f of files)
      vm.runInContext(fs.readFileSync(path.join(dist, f), 'utf8'), context, { filename: f });
  };
  vm.createContext(context);
  vm.runInContext(fs.readFileSync(path.join(dist, 'worker.js'), 'utf8'), context, { filename: 'worker.js' });
  const next = () => new Promise((resolve) => {
    if (replies.length) return resolve(replies.shift());
    wake = () => { wake = null; resolve(replies.shift()); };
  });
  return { worker: context, next };
}

module.exports = { option, setup, inputs, masked, filesUnder, nativeRun, firstDifference, assertSameFiles,
                   startWorker };
