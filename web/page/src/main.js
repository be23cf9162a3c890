// The Ormyx page: a model described in a form or as TOML text (the two kept
// in step), run by the engine in a Web Worker, its report page shown beside.

import { parse as parseToml, stringify as stringifyToml, TomlError } from 'smol-toml';
import examples from 'ormyx:examples';
import { EngineClient } from './engine.js';
import { TextView } from './text_view.js';
import { FormView } from './form_view.js';
import './app.css';

const $ = (id) => document.getElementById(id);

const engine = new EngineClient('worker.js');
const state = {
  name: 'model',          // stem of the model's file name (run and saved files)
  checkSeq: 0,            // the latest text or form check; older answers are dropped
  pending: Promise.resolve(),
  runs: 0,                // runs finished (the page test counts them)
};

function setStatus(text, kind) {
  const s = $('status');
  s.textContent = text;
  s.className = kind || '';
}

// An error's text with its place: the engine's messages begin with
// FILE:LINE:COLUMN already; others get the line and key put in front.
function placedMessage(error) {
  if (/^[^\n]*:\d+:\d+: /.test(error.message)) return error.message;
  const at = [error.line ? `line ${error.line}${error.column ? ':' + error.column : ''}` : '', error.path || '']
    .filter(Boolean).join(', ');
  return (at ? at + ': ' : '') + error.message;
}

function showModelError(error, where) {
  const box = $('model-error');
  document.body.dataset.model = error ? 'error' : 'ok';
  if (!error) {
    box.textContent = '';
    box.hidden = true;
    return;
  }
  box.textContent = `${where}: ${placedMessage(error)}`;
  box.hidden = false;
}

// An error of the model shown everywhere it can be: at its line in the
// text, at its field in the form, and above both.
function showError(error, where) {
  textView.showError(error ? { ...error, message: placedMessage(error) } : null);
  formView.showEngineError(error || null);
  showModelError(error || null, where || 'Model');
}

const textView = new TextView($('text-view'), (text) => textEdited(text));
const formView = new FormView($('form-view'), (value) => formEdited(value));

// Parses a TOML text: { data } or { error } at its line and column.
function parseText(text) {
  try {
    return { data: parseToml(text) };
  } catch (err) {
    if (err instanceof TomlError) return { error: { message: err.message.split('\n')[0], line: err.line, column: err.column } };
    return { error: { message: String(err && err.message || err) } };
  }
}

// The text view changed: once the typing pauses, the text is read, checked
// by the engine's model reader, and the form follows it.
// Whatever waits for the model (a run, a save) waits for that check: one
// promise stands for the pause, however many edits it takes in.
let textTimer = null;
let textRelease = null;
function textEdited(text) {
  document.body.dataset.model = 'checking';
  clearTimeout(textTimer);
  if (!textRelease) state.pending = new Promise((r) => { textRelease = r; });
  textTimer = setTimeout(() => {
    const release = textRelease;
    textRelease = null;
    checkText(text).finally(release);
  }, 350);
}

async function checkText(text) {
  const seq = ++state.checkSeq;
  const parsed = parseText(text);
  if (parsed.error) {
    showError(parsed.error, 'TOML text');
    return false;
  }
  const r = await engine.convert('toml', 'toml', state.name + '.toml', text);
  if (seq !== state.checkSeq) return false;
  await formView.setValue(parsed.data);
  showError(r.error);
  return !r.error;
}

// The form changed: its value is written as TOML and made canonical by the
// engine, and the text view shows the result.
function formEdited(value) {
  document.body.dataset.model = 'checking';
  const seq = ++state.checkSeq;
  state.pending = (async () => {
    let text;
    try {
      text = stringifyToml(value);
    } catch (err) {
      showModelError({ message: String(err && err.message || err) }, 'The form cannot be written as TOML');
      return;
    }
    const r = await engine.convert('toml', 'toml', state.name + '.toml', text);
    if (seq !== state.checkSeq) return;
    textView.setText(r.error ? text : r.text);
    showError(r.error);
    if (value.units && value.units !== formView.units) await formView.setValue(value);
  })();
}

// Opens a model: a .toml text as it is, a .inp (text or its bytes)
// converted to TOML.
async function openModel(fileName, text) {
  const base = fileName.replace(/^.*[\\/]/, '');
  const dot = base.lastIndexOf('.');
  const ext = dot > 0 ? base.slice(dot + 1).toLowerCase() : '';
  document.body.dataset.model = 'checking';
  state.checkSeq++;
  let toml = text;
  if (ext === 'inp') {
    const r = await engine.convert('inp', 'toml', base, text);
    if (r.error) {
      // The model shown stays as it was.
      showModelError(r.error, `${base} cannot be read`);
      setStatus(`${base} could not be converted`, 'error');
      return false;
    }
    toml = r.text;
  }
  state.name = (dot > 0 ? base.slice(0, dot) : base) || 'model';
  textView.setText(toml);
  $('model-name').textContent = state.name + (ext ? '.' + ext : '');
  const ok = await checkText(toml);
  setStatus(ok ? `${base} opened` : `${base} opened, with an error`, ok ? '' : 'error');
  return ok;
}

async function openFile(file) {
  $('example').value = '';
  if (!/\.(toml|inp)$/i.test(file.name)) {
    setStatus(`${file.name}: only .toml and .inp files can be opened`, 'error');
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  // A positional input goes to the converter as its bytes (it may be
  // Latin-1); a model file is UTF-8, Latin-1 being tried when it is not.
  if (/\.inp$/i.test(file.name)) {
    await openModel(file.name, bytes);
    return;
  }
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    text = new TextDecoder('latin1').decode(bytes);
  }
  await openModel(file.name, text);
}

function download(name, data, type) {
  const url = URL.createObjectURL(new Blob([data], { type: type || 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function save(format) {
  await state.pending;
  const text = textView.text();
  if (format === 'toml') {
    download(state.name + '.toml', text, 'application/toml');
    return;
  }
  const r = await engine.convert('toml', 'inp', state.name + '.toml', text);
  if (r.error) {
    showError(r.error);
    setStatus('the model has an error: not saved', 'error');
    return;
  }
  download(state.name + '.inp', r.bytes || r.text, 'text/plain');
}

function showDownloads(result) {
  const list = $('downloads');
  list.textContent = '';
  const kinds = [['.out', 'report'], ['.plt', 'plot file'], ['.msg', 'run messages'], ['.html', 'report page'],
    ['.json', 'JSON results']];
  const types = { '.html': 'text/html', '.json': 'application/json' };
  for (const [ext, label] of kinds) {
    const name = state.name + ext;
    const bytes = result.files && result.files[name];
    if (!bytes) continue;
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = `${label} (${ext})`;
    b.dataset.file = ext.slice(1);
    b.addEventListener('click', () => download(name, bytes, types[ext] || 'text/plain'));
    list.appendChild(b);
  }
}

async function run() {
  const button = $('run');
  button.disabled = true;
  setStatus('running…', 'busy');
  document.body.dataset.run = 'running';
  try {
    await state.pending;
    const text = textView.text();
    const result = await engine.run(state.name + '.toml', text);
    if (result.error) {
      showError(result.error);
      setStatus('the model has an error: not run', 'error');
      document.body.dataset.run = 'failed';
      return;
    }
    showDownloads(result);
    const frame = $('report');
    if (result.html) {
      frame.srcdoc = result.html;
      $('report-text').hidden = true;
      frame.hidden = false;
    } else {
      frame.hidden = true;
      const pre = $('report-text');
      pre.textContent = [result.htmlError, result.messages, result.console, result.report].filter(Boolean).join('\n\n');
      pre.hidden = false;
    }
    const ms = Math.round(result.milliseconds || 0);
    const verdict = result.status > 0 ? 'ended with an error' : result.status < 0 ? 'ended with warnings' : 'ended normally';
    setStatus(`run ${verdict} (status ${result.status}, ${ms} ms)`, result.status > 0 ? 'error' : '');
    document.body.dataset.run = result.status > 0 ? 'failed' : 'done';
  } catch (err) {
    setStatus('the run failed: ' + err.message, 'error');
    document.body.dataset.run = 'failed';
  } finally {
    button.disabled = false;
    state.runs += 1;
    document.body.dataset.runs = String(state.runs);
  }
}

function showView(which) {
  for (const b of document.querySelectorAll('#view-tabs button'))
    b.classList.toggle('active', b.dataset.view === which);
  $('form-view').hidden = which !== 'form';
  $('text-view').hidden = which !== 'text';
  if (which === 'text') textView.view.requestMeasure();
}

function wire() {
  const picker = $('example');
  const none = document.createElement('option');
  none.value = '';
  none.textContent = '(choose one)';
  picker.appendChild(none);
  for (const name of Object.keys(examples).sort()) {
    const o = document.createElement('option');
    o.value = name;
    o.textContent = name;
    picker.appendChild(o);
  }
  picker.addEventListener('change', () => {
    if (picker.value) openModel(picker.value + '.toml', examples[picker.value]);
  });
  $('open').addEventListener('click', () => $('file').click());
  $('file').addEventListener('change', (e) => {
    const f = e.target.files && e.target.files[0];
    if (f) openFile(f);
    e.target.value = '';
  });
  $('save-toml').addEventListener('click', () => save('toml'));
  $('save-inp').addEventListener('click', () => save('inp'));
  $('run').addEventListener('click', run);
  for (const b of document.querySelectorAll('#view-tabs button'))
    b.addEventListener('click', () => showView(b.dataset.view));

  // A file dropped anywhere on the page is opened.
  let depth = 0;
  document.addEventListener('dragenter', (e) => { e.preventDefault(); depth++; document.body.classList.add('dragging'); });
  document.addEventListener('dragleave', () => { if (--depth <= 0) { depth = 0; document.body.classList.remove('dragging'); } });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    depth = 0;
    document.body.classList.remove('dragging');
    const f = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (f) openFile(f);
  });
}

async function start() {
  wire();
  showView('form');
  setStatus('loading the engine…', 'busy');
  try {
    await engine.ready;
    formView.schema = await engine.schema();
  } catch (err) {
    setStatus(err.message, 'error');
    return;
  }
  const first = examples.us_soft_clay ? 'us_soft_clay' : Object.keys(examples).sort()[0];
  $('example').value = first;
  await openModel(first + '.toml', examples[first]);
  for (const id of ['run', 'save-toml', 'save-inp', 'open', 'example']) $(id).disabled = false;
  setStatus('ready');
  document.body.dataset.state = 'ready';
}

start();
