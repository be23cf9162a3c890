// The model as a form, generated from its JSON Schema by json-editor:
// sections, layers, load cases and options as named fields with their units,
// checked against the schema as they are typed. An error the engine finds
// (a key path such as layers[2].cohesion) is shown at its field too.

import { JSONEditor } from '@json-editor/json-editor/src/core.js';
import { formSchema } from './schema.js';

// The engine's error on a field, kept where the custom validator finds it.
let engineError = null;

JSONEditor.defaults.custom_validators.push((schema, value, path) => {
  if (engineError && engineError.formPath === path)
    return [{ path, property: 'engine', message: engineError.message }];
  return [];
});

// "layers[2].cohesion" (indices counted from 1) -> "root.layers.1.cohesion".
export function formPath(keyPath) {
  if (!keyPath) return null;
  const parts = ['root'];
  for (const piece of String(keyPath).split('.')) {
    const m = /^([^[\]]*)((?:\[\d+\])*)$/.exec(piece);
    if (!m) return null;
    if (m[1]) parts.push(m[1]);
    for (const idx of m[2].match(/\d+/g) || []) parts.push(String(Number(idx) - 1));
  }
  return parts.join('.');
}

export class FormView {
  // onEdit(value) is called after each change the user makes in the form.
  // The schema is set before the first value is shown.
  constructor(holder, onEdit) {
    this.holder = holder;
    this.schema = null;
    this.watchTyping();
    this.onEdit = onEdit;
    this.editor = null;
    this.units = null;
    this.lastJson = null;
  }

  // json-editor takes a typed value when its field is left; a pause in the
  // typing counts as leaving it, so that values are checked as they are typed.
  watchTyping() {
    let timer = null;
    this.holder.addEventListener('input', (e) => {
      const t = e.target;
      if (!(t instanceof HTMLInputElement && t.type === 'text') && !(t instanceof HTMLTextAreaElement)) return;
      clearTimeout(timer);
      timer = setTimeout(() => t.dispatchEvent(new Event('change', { bubbles: true })), 400);
    });
  }

  // A new form in a new element of its own. The old form is only taken out
  // of the page, not destroyed: json-editor finishes some of its work later
  // (or is still loading), and a destroyed form would fail in it.
  build(units, value) {
    this.units = units;
    const element = document.createElement('div');
    this.holder.replaceChildren(element);
    const editor = new JSONEditor(element, {
      schema: formSchema(this.schema, units),
      theme: 'html',
      iconlib: null,
      show_errors: 'always',
      show_opt_in: true,
      disable_edit_json: true,
      disable_properties: true,
      disable_collapse: true,
      disable_array_delete_all_rows: true,
      disable_array_delete_last_row: true,
      prompt_before_delete: false,
      array_controls_top: false,
      keep_oneof_values: false,
      use_default_values: true,
      startval: value,
    });
    this.editor = editor;
    this.ready = new Promise((resolve) => editor.on('ready', resolve));
    this.ready.then(() => {
      if (editor !== this.editor) return;
      this.lastJson = JSON.stringify(editor.getValue());
      editor.on('change', () => { if (editor === this.editor) this.changed(); });
    });
    return this.ready;
  }

  changed() {
    const value = this.editor.getValue();
    const json = JSON.stringify(value);
    if (json === this.lastJson) return;
    this.lastJson = json;
    this.onEdit(value);
  }

  // Shows a value that came from elsewhere (the text view, a file): the form
  // is rebuilt when the unit system changes, so that the units shown follow.
  async setValue(value) {
    const units = (value && value.units) || 'uscs';
    if (!this.editor || units !== this.units) {
      await this.build(units, value);
      return;
    }
    await this.ready;
    if (JSON.stringify(value) === JSON.stringify(this.editor.getValue())) return;
    this.editor.setValue(value);
    this.lastJson = JSON.stringify(this.editor.getValue());
  }

  // The engine's error shown at its field when its path names one; returns
  // whether a field was found.
  showEngineError(error) {
    const path = error && formPath(error.path);
    // At the field, the message without its file, place and key.
    const message = error ? String(error.message).replace(/^[^\n]*?:\d+:\d+: /, '')
      .replace(error.path ? error.path + ': ' : /^$/, '') : '';
    engineError = path && this.editor && this.editor.getEditor(path) ? { formPath: path, message } : null;
    if (this.editor && this.editor.ready) {
      this.editor.validation_results = this.editor.validator.validate(this.editor.getValue());
      this.editor.root.showValidationErrors(this.editor.validation_results);
    }
    if (engineError) {
      // The field's tab (options, sections, layers...) is brought forward.
      const ed = this.editor.getEditor(path);
      for (const row of this.editor.root.rows || []) {
        const pane = row && (row.rowPane || row.container);
        if (row && row.tab && pane && ed.container && pane.contains(ed.container)) {
          if (!pane.offsetParent) row.tab.click();
          break;
        }
      }
      if (ed.container && ed.container.scrollIntoView) ed.container.scrollIntoView({ block: 'center' });
    }
    return !!engineError;
  }
}
