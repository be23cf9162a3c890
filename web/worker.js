// The engine's Web Worker: loads the WebAssembly engine once and answers
// requests, so that a page stays responsive while an analysis runs.
//
//   worker.postMessage({ id, name: 'pile.inp', input: text or bytes, html: true, json: true });
//   -> { id, result }   result as engine.runAnalysis returns it (with the
//                       report page when html is set, the results document
//                       when json is set), and milliseconds,
//                       the time the run took; a model file (pile.toml) that
//                       cannot be read gives result { error, milliseconds }
//   worker.postMessage({ id, convert: { from: 'toml', to: 'inp', name, text } });
//   -> { id, result }   result as engine.convertModel returns it: { text,
//                       bytes } or { error: { message, line, column, path } }
//   worker.postMessage({ id, schema: true });
//   -> { id, result }   the model file's JSON Schema (engine.modelSchema())
//   -> { id, error }    the request could not be carried out (the text says why)
// Once the engine has loaded the worker posts { ready: true }; a load that
// fails posts { ready: false, error }.
importScripts('ormyx_engine.js');

let enginePromise = null;

function loadEngine() {
  if (!enginePromise) enginePromise = createOrmyxEngine();
  return enginePromise;
}

// The reply to one request, with the buffers it hands over.
function answer(engine, request) {
  if (request.schema) return { result: engine.modelSchema(), transfer: [] };
  if (request.convert) {
    const c = request.convert;
    const result = engine.convertModel({ from: c.from, to: c.to, name: c.name, text: c.text });
    return { result, transfer: result.bytes ? [result.bytes.buffer] : [] };
  }
  const start = performance.now();
  const result = engine.runAnalysis({ name: request.name, input: request.input, html: !!request.html,
                                    json: !!request.json });
  result.milliseconds = performance.now() - start;
  return { result, transfer: Object.values(result.files || {}).map((bytes) => bytes.buffer) };
}

self.onmessage = async (event) => {
  const request = event.data || {};
  const id = request.id;
  let engine;
  try {
    engine = await loadEngine();
  } catch (err) {
    enginePromise = null;
    self.postMessage({ id, error: 'the engine could not be loaded: ' + String(err && err.message || err) });
    return;
  }
  try {
    const { result, transfer } = answer(engine, request);
    self.postMessage({ id, result }, transfer);
  } catch (err) {
    // A request refused before the work leaves the engine as it was; a fault
    // inside the module (it aborted) leaves it unusable, so the next request
    // loads a fresh one.
    if (!(err instanceof Error && /^(runAnalysis|convertModel):/.test(err.message))) enginePromise = null;
    self.postMessage({ id, error: String(err && err.message || err) });
  }
};

loadEngine().then(
  () => self.postMessage({ ready: true }),
  (err) => self.postMessage({ ready: false, error: String(err && err.message || err) }));
