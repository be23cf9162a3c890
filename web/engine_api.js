// Placed after the generated loader: one analysis run in Emscripten's
// in-memory file system, as the ormyx command runs one in a work folder, and
// the command's model-file converter.
//
//   const engine = await createOrmyxEngine();
//   const r = engine.runAnalysis({ name: 'pile.inp', input: text or bytes });
//
// (engine.FS is Emscripten's file system, for a look at the work folder.)
//
// The input is written under its name (an absolute name keeps its folder,
// which the report then shows; a plain name goes into the work folder /run),
// NAMES.DAT and the list of moment-curvature file names beside it, and
// OGO(6034) is called. A model file (a name ending in .toml) is converted to
// the positional input first, which is written into the work folder under
// the model file's plain name, as `ormyx pile.toml` runs it. The result:
//   status    the engine's return value (0 normal end, < 0 warnings, > 0 error)
//   report, plot, messages   the texts of STEM.out, STEM.plt, STEM.msg
//                            ('' for a file the run did not write)
//   console   what the engine wrote to its console
//   files     every file of the run as bytes, named as the command names
//             them: STEM.out, STEM.plt, STEM.msg, STEM.mc/mc_0001.txt, ...
//   html      with { html: true } in the request: the report page, as
//             `ormyx --html` writes it (also in files as STEM.html); when it
//             cannot be written (no plot file), htmlError says why instead
//   json      with { json: true } in the request: the results document, as
//             `ormyx --json` writes it (docs/results-json.md; also in files
//             as STEM.json), with the input's plain name; when it cannot be
//             written, jsonError says why instead
// A model file that cannot be read gives { error } instead (as convertModel
// gives it, below) and runs nothing. The work folder is emptied after each
// run. A name that NAMES.DAT cannot carry throws an Error.
//
// The model-file converter (`ormyx convert`):
//
//   const r = engine.convertModel({ from: 'toml', to: 'inp', name: 'pile.toml', text });
//
// from and to are 'toml' (model file) or 'inp' (positional input); text is
// the document, a string (written as UTF-8) or bytes; name is its file name,
// which error messages begin with. toml to toml gives the canonical model
// file (read, checked and written again), inp to inp the positional input
// the command writes of it. The result:
//   { text, bytes }   the document written: its text (a positional input in
//                     Latin-1 is decoded as Latin-1) and its exact bytes
//   { error: { message, line, column, path } }
//                     message: the command's error text, exactly;
//                     line, column: 1-based place in the given text, 0 when
//                     not known; path: the key, e.g. 'layers[2].cohesion',
//                     '' when the error is not at a key
// A model file written from a positional input must read back, as the
// command requires: when it breaks a rule of the engine, the error gives the
// key (line and column 0: the place is in the text not returned). A request
// whose from or to is neither kind throws an Error.
//
//   engine.modelSchema()   the JSON Schema of the model file, the text of
//                          docs/model-schema.json
Module['runAnalysis'] = function (request) {
  var HOST_VERSION = 6034;
  var WORK = '/run';
  var MAX_NAME = 200;       // the longest name the command writes to NAMES.DAT
  var MC_FILES = 2000;      // moment-curvature files a run may write
  var name = String(request && request['name'] !== undefined ? request['name'] : 'input.inp');
  if (name === '' || name.length > MAX_NAME || /[\u0000-\u001f\u007f]/.test(name) ||
      name.endsWith('/'))
    throw new Error('runAnalysis: the input name "' + name + '" cannot be used ' +
                    '(empty, longer than ' + MAX_NAME + ' characters, or holding control characters)');
  var input = request['input'];
  // Bytes may come from another realm (a page, through postMessage): judged
  // by ArrayBuffer.isView rather than instanceof.
  if (input && Object.prototype.toString.call(input) === '[object ArrayBuffer]')
    input = new Uint8Array(input);
  else if (input && ArrayBuffer.isView(input))
    input = new Uint8Array(input.buffer, input.byteOffset, input.byteLength);
  else if (typeof input !== 'string')
    throw new Error('runAnalysis: the input must be text or bytes');

  var base = name.slice(name.lastIndexOf('/') + 1);
  var dot = base.lastIndexOf('.');
  var stem = dot > 0 ? base.slice(0, dot) : base;
  var reserved = ['NAMES.DAT', 'M_vs_EI_report_names.txt'];
  if (reserved.indexOf(base) >= 0 || /^mc_\d{4}\.txt$/.test(base) ||
      [stem + '.out', stem + '.plt', stem + '.msg'].indexOf(base) >= 0)
    throw new Error('runAnalysis: the input name "' + base + '" is one of the run files');
  // A model file: the engine reads the positional input written from it.
  var model = dot > 0 && base.slice(dot) === '.toml';
  if (model) {
    var converted = Module['convertModel']({ 'from': 'toml', 'to': 'inp', 'name': name, 'text': input });
    if (converted['error']) return { 'error': converted['error'] };
    input = converted['bytes'];
  }

  FS.mkdirTree(WORK);
  FS.chdir(WORK);
  Module['clearWorkFolder']();
  var inputPath = name.charAt(0) === '/' && !model ? name : WORK + '/' + (model ? base : name);
  var slash = inputPath.lastIndexOf('/');
  if (slash > 0) FS.mkdirTree(inputPath.slice(0, slash));
  FS.writeFile(inputPath, input);
  if (!Module['mcList']) {
    var list = [];
    for (var k = 1; k <= MC_FILES; ++k) list.push('mc_' + String(k).padStart(4, '0') + '.txt\n');
    Module['mcList'] = list.join('');
  }
  FS.writeFile(WORK + '/M_vs_EI_report_names.txt', Module['mcList']);
  var names = [model ? base : inputPath, stem + '.out', stem + '.plt', stem + '.msg'];
  FS.writeFile(WORK + '/NAMES.DAT', names.join('\n') + '\n');

  Module['consoleLines'] = [];
  var status;
  try {
    status = Module['_OGO'](HOST_VERSION);
  } finally {
    var consoleText = Module['consoleLines'].join('\n');
    Module['consoleLines'] = null;
  }

  var files = {};
  var text = function (file) {
    var bytes = files[file];
    return bytes ? new TextDecoder('utf-8').decode(bytes) : '';
  };
  ['.out', '.plt', '.msg'].forEach(function (ext) {
    var path = WORK + '/' + stem + ext;
    if (FS.analyzePath(path).exists) files[stem + ext] = FS.readFile(path);
  });
  FS.readdir(WORK).filter(function (f) { return /^mc_\d{4}\.txt$/.test(f); }).sort()
    .forEach(function (f) { files[stem + '.mc/' + f] = FS.readFile(WORK + '/' + f); });
  var result = {
    'status': status,
    'report': text(stem + '.out'),
    'plot': text(stem + '.plt'),
    'messages': text(stem + '.msg'),
    'console': consoleText,
    'files': files
  };
  if (request['html']) {
    var runBase = WORK + '/' + stem;
    var why = Module['ccall']('ormyx_write_report_page', 'string',
                              ['string', 'string', 'string', 'string', 'string'],
                              [runBase + '.plt', runBase + '.msg', runBase + '.out', runBase + '.html', stem]);
    if (why === '') {
      files[stem + '.html'] = FS.readFile(runBase + '.html');
      result['html'] = text(stem + '.html');
    } else {
      result['htmlError'] = why;
    }
  }
  if (request['json']) {
    var jsonBase = WORK + '/' + stem;
    var jsonWhy = Module['ccall']('ormyx_write_results_json', 'string',
                                  ['string', 'string', 'string', 'string', 'string', 'number'],
                                  [jsonBase + '.plt', jsonBase + '.msg', jsonBase + '.out', jsonBase + '.json',
                                   base, status]);
    if (jsonWhy === '') {
      files[stem + '.json'] = FS.readFile(jsonBase + '.json');
      result['json'] = text(stem + '.json');
    } else {
      result['jsonError'] = jsonWhy;
    }
  }
  if (FS.analyzePath(inputPath).exists) FS.unlink(inputPath);
  Module['clearWorkFolder']();
  return result;
};

// The report page of earlier run files, as `ormyx plot NAME.plt` writes it:
//   engine.reportPage({ name: 'pile.plt', plot, messages, report })
// plot is required; messages and report (the .msg and .out texts or bytes)
// add the warnings, the ground line and the LRFD table. Returns the page's
// text; throws an Error that names the line when the plot file cannot be read.
Module['reportPage'] = function (request) {
  var WORK = '/page';
  var name = String(request['name'] || 'run.plt');
  var base = name.slice(name.lastIndexOf('/') + 1);
  var dot = base.lastIndexOf('.');
  var stem = (dot > 0 ? base.slice(0, dot) : base).replace(/[\u0000-\u001f\u007f]/g, '') || 'run';
  var bytes = function (data) {
    if (data && Object.prototype.toString.call(data) === '[object ArrayBuffer]') return new Uint8Array(data);
    if (data && ArrayBuffer.isView(data)) return new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
    return data;
  };
  FS.mkdirTree(WORK);
  FS.readdir(WORK).forEach(function (f) { if (f !== '.' && f !== '..') FS.unlink(WORK + '/' + f); });
  var plotPath = WORK + '/' + stem + '.plt';
  if (typeof request['plot'] !== 'string' && !ArrayBuffer.isView(request['plot']) &&
      Object.prototype.toString.call(request['plot']) !== '[object ArrayBuffer]')
    throw new Error('reportPage: the plot file is needed');
  FS.writeFile(plotPath, bytes(request['plot']));
  if (request['messages'] != null) FS.writeFile(WORK + '/' + stem + '.msg', bytes(request['messages']));
  if (request['report'] != null) FS.writeFile(WORK + '/' + stem + '.out', bytes(request['report']));
  try {
    var why = Module['ccall']('ormyx_write_report_page', 'string',
                              ['string', 'string', 'string', 'string', 'string'],
                              [plotPath, WORK + '/' + stem + '.msg', WORK + '/' + stem + '.out',
                               WORK + '/' + stem + '.html', stem]);
    if (why !== '') throw new Error('reportPage: ' + why.split(WORK + '/').join(''));
    return new TextDecoder('utf-8').decode(FS.readFile(WORK + '/' + stem + '.html'));
  } finally {
    FS.readdir(WORK).forEach(function (f) { if (f !== '.' && f !== '..') FS.unlink(WORK + '/' + f); });
  }
};

// Removes every file of the work folder (the run files of the last run).
Module['clearWorkFolder'] = function () {
  var WORK = '/run';
  if (!FS.analyzePath(WORK).exists) return;
  FS.readdir(WORK).forEach(function (f) {
    if (f === '.' || f === '..') return;
    var path = WORK + '/' + f;
    if (FS.isDir(FS.stat(path).mode)) return;
    FS.unlink(path);
  });
};

// The model-file converter: see the top of this file.
Module['convertModel'] = function (request) {
  var kinds = ['toml', 'inp'];
  var from = request && request['from'];
  var to = request && request['to'];
  if (kinds.indexOf(from) < 0 || kinds.indexOf(to) < 0)
    throw new Error('convertModel: from and to are "toml" or "inp", not "' + from + '" and "' + to + '"');
  var given = request['name'];
  var name = given != null && given !== '' ? String(given) : 'model.' + from;
  var text = request['text'];
  var bytes;
  if (typeof text === 'string') bytes = new TextEncoder().encode(text);
  else if (text && Object.prototype.toString.call(text) === '[object ArrayBuffer]') bytes = new Uint8Array(text);
  else if (text && ArrayBuffer.isView(text)) bytes = new Uint8Array(text.buffer, text.byteOffset, text.byteLength);
  else throw new Error('convertModel: the text must be a string or bytes');

  var data = Module['_malloc'](Math.max(bytes.length, 1));
  var outcome;
  try {
    HEAPU8.set(bytes, data);
    outcome = Module['ccall']('ormyx_convert_model', 'number', ['string', 'string', 'string', 'number', 'number'],
                              [from, to, name, data, bytes.length]);
  } finally {
    Module['_free'](data);
  }
  if (outcome !== 0) {
    return { 'error': {
      'message': Module['ccall']('ormyx_model_error_message', 'string', [], []),
      'line': Module['_ormyx_model_error_line'](),
      'column': Module['_ormyx_model_error_column'](),
      'path': Module['ccall']('ormyx_model_error_path', 'string', [], [])
    } };
  }
  var start = Module['_ormyx_model_text']();
  var out = HEAPU8.slice(start, start + Module['_ormyx_model_text_size']());
  var decoded;
  try {
    decoded = new TextDecoder('utf-8', { fatal: true }).decode(out);
  } catch (e) {
    // Latin-1 text lines of a positional input: one character a byte.
    decoded = '';
    for (var i = 0; i < out.length; i += 8192)
      decoded += String.fromCharCode.apply(null, out.subarray(i, i + 8192));
  }
  return { 'text': decoded, 'bytes': out };
};

// The JSON Schema of the model file (docs/model-schema.json).
Module['modelSchema'] = function () {
  return Module['ccall']('ormyx_model_schema', 'string', [], []);
};
