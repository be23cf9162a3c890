// The engine's Web Worker: loads the WebAssembly engine once and answers run
// requests, so that a page stays responsive while an analysis runs.
//
//   worker.postMessage({ id, name: 'pile.inp', input: text or bytes, html: true });
//   -> { id, result }   result as engine.runAnalysis returns it (with the
//                       report page when html is set), and milliseconds,
//                       the time the run took
//   -> { id, error }    the request could not be run (the text says why)
// Once the engine has loaded the worker posts { ready: true }; a load that
// fails posts { ready: false, error }.
importScripts('ormyx_engine.js');

let enginePromise = null;

function loadEngine() {
  if (!enginePromise) enginePromise = createOrmyxEngine();
  return enginePromise;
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
    const start = performance.now();
    const result = engine.runAnalysis({ name: request.name, input: request.input, html: !!request.html });
    result.milliseconds = performance.now() - start;
    const transfer = Object.values(result.files).map((bytes) => bytes.buffer);
    self.postMessage({ id, result }, transfer);
  } catch (err) {
    // A request refused before the run leaves the engine as it was; a fault
    // inside the module (it aborted) leaves it unusable, so the next request
    // loads a fresh one.
    if (!(err instanceof Error && err.message.startsWith('runAnalysis:'))) enginePromise = null;
    self.postMessage({ id, error: String(err && err.message || err) });
  }
};

loadEngine().then(
  () => self.postMessage({ ready: true }),
  (err) => self.postMessage({ ready: false, error: String(err && err.message || err) }));
