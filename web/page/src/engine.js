// The page's side of the engine's Web Worker (worker.js): one request at a
// time is answered in order, each matched to its promise by its id.

export class EngineClient {
  constructor(url) {
    this.worker = new Worker(url);
    this.nextId = 1;
    this.pending = new Map();
    this.ready = new Promise((resolve, reject) => {
      this.readyResolve = resolve;
      this.readyReject = reject;
    });
    this.worker.onmessage = (event) => this.answer(event.data || {});
    this.worker.onerror = (event) => {
      const why = new Error('the engine worker failed: ' + (event.message || 'unknown error'));
      this.readyReject(why);
      for (const p of this.pending.values()) p.reject(why);
      this.pending.clear();
    };
  }

  answer(message) {
    if (message.id === undefined) {
      if (message.ready) this.readyResolve();
      else if (message.ready === false) this.readyReject(new Error(message.error || 'the engine could not be loaded'));
      return;
    }
    const p = this.pending.get(message.id);
    if (!p) return;
    this.pending.delete(message.id);
    p.resolve(message);
  }

  request(body) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, ...body });
    });
  }

  // One analysis with its report page and results document: the worker's
  // result, or throws with the reason the request could not be run.
  async run(name, input) {
    const m = await this.request({ name, input, html: true, json: true });
    if (m.error !== undefined) throw new Error(String(m.error));
    return m.result;
  }

  // The model file's JSON Schema, as the engine reads model files.
  async schema() {
    const m = await this.request({ schema: true });
    if (m.error !== undefined) throw new Error(String(m.error));
    return typeof m.result === 'string' ? JSON.parse(m.result) : m.result;
  }

  // Model conversion: { text } or { error: { message, line, column, path } }.
  async convert(from, to, name, text) {
    const m = await this.request({ convert: { from, to, name, text } });
    if (m.error !== undefined) {
      if (typeof m.error === 'object' && m.error) return { error: m.error };
      return { error: { message: String(m.error) } };
    }
    const r = m.result || {};
    if (r.error) return { error: typeof r.error === 'object' ? r.error : { message: String(r.error) } };
    return { text: r.text };
  }
}
