// The TOML text of the model in CodeMirror 6: syntax colouring, undo,
// search-free keys, and input errors shown at their line (a lint diagnostic
// with its gutter mark, and the whole line tinted).

import { EditorView, keymap, lineNumbers, highlightActiveLine, Decoration, drawSelection } from '@codemirror/view';
import { EditorState, StateField, StateEffect, RangeSetBuilder } from '@codemirror/state';
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import { StreamLanguage, syntaxHighlighting, defaultHighlightStyle } from '@codemirror/language';
import { toml } from '@codemirror/legacy-modes/mode/toml';
import { lintGutter, setDiagnostics } from '@codemirror/lint';

const setErrorLines = StateEffect.define();

// The lines that hold an error, tinted as a whole.
const errorLines = StateField.define({
  create: () => Decoration.none,
  update(deco, tr) {
    deco = deco.map(tr.changes);
    for (const e of tr.effects) {
      if (!e.is(setErrorLines)) continue;
      const builder = new RangeSetBuilder();
      for (const n of e.value) {
        const line = tr.state.doc.line(n);
        builder.add(line.from, line.from, Decoration.line({ class: 'cm-errorLine' }));
      }
      deco = builder.finish();
    }
    return deco;
  },
  provide: (f) => EditorView.decorations.from(f),
});

export class TextView {
  // onEdit(text) is called after each edit made by the user.
  constructor(parent, onEdit) {
    this.onEdit = onEdit;
    this.view = new EditorView({
      parent,
      state: EditorState.create({
        doc: '',
        extensions: [
          lineNumbers(),
          history(),
          drawSelection(),
          highlightActiveLine(),
          EditorView.lineWrapping,
          StreamLanguage.define(toml),
          syntaxHighlighting(defaultHighlightStyle),
          lintGutter(),
          errorLines,
          keymap.of([...defaultKeymap, ...historyKeymap, indentWithTab]),
          EditorView.updateListener.of((u) => {
            if (u.docChanged && u.transactions.some((t) => t.isUserEvent('input') ||
                t.isUserEvent('delete') || t.isUserEvent('undo') || t.isUserEvent('redo') ||
                t.isUserEvent('move') || t.isUserEvent('paste')))
              this.onEdit(this.text());
          }),
        ],
      }),
    });
  }

  text() {
    return this.view.state.doc.toString();
  }

  // Replaces the whole text (not an edit of the user's: onEdit is not called).
  setText(text) {
    if (text === this.text()) return;
    this.view.dispatch({ changes: { from: 0, to: this.view.state.doc.length, insert: text } });
  }

  // Shows one error at its line and column (counted from 1); none clears.
  showError(error) {
    const state = this.view.state;
    if (!error || !error.line || error.line < 1) {
      this.view.dispatch(setDiagnostics(state, []), { effects: setErrorLines.of([]) });
      return;
    }
    const n = Math.min(error.line, state.doc.lines);
    const line = state.doc.line(n);
    const col = Math.max(1, error.column || 1);
    const from = Math.min(line.from + col - 1, line.to);
    const to = from < line.to ? line.to : from;
    this.view.dispatch(setDiagnostics(state, [{ from, to, severity: 'error', message: error.message }]),
      { effects: [setErrorLines.of([n]), EditorView.scrollIntoView(from, { y: 'center' })] });
  }
}
