// The model's JSON Schema made ready for the form: every field gets a title
// with the unit of the model's unit system, each alternative of a oneOf a
// name (the section type, soil model or load type it stands for), and the
// pairs [top, bottom] a compact two-column layout.

const UNIT_SYSTEMS = ['uscs', 'si', 'general'];

// "depth: ft | m | L", "length of the section (depth: ft | m | L)" -> the
// unit of the system at index `system`; null when the text names none.
export function unitOf(description, system) {
  if (typeof description !== 'string') return null;
  const m = /(?:^|\()(?:[^():|]*: )?([^():|]+?) \| ([^():|]+?) \| ([^():|]+?)\)?$/.exec(description);
  if (m) return m[1 + system].trim();
  const single = /(?:^|\()(?:slope|angle): ([^()|]+?)\)?$/.exec(description);
  return single ? single[1].trim() : null;
}

function humanize(key) {
  return key.replace(/_/g, ' ');
}

// The const value that tells one alternative of a oneOf from the others
// (type, model, shape, positioning, pattern...), if it has one.
function discriminator(alt) {
  if (!alt || !alt.properties) return null;
  for (const [key, p] of Object.entries(alt.properties))
    if (p && Object.prototype.hasOwnProperty.call(p, 'const')) return { key, value: p.const };
  return null;
}

// The unit of a property: its own description, or that of its alternatives
// (one value or [top, bottom]), or that of its items.
function unitOfProperty(p, system) {
  let u = unitOf(p.description, system);
  if (u) return u;
  if (p.oneOf) for (const a of p.oneOf) if ((u = unitOfProperty(a, system))) return u;
  if (p.items && !p.items.properties) return unitOf(p.items.description, system);
  return null;
}

function isPair(alt) {
  return alt && alt.type === 'array' && alt.minItems === 2 && alt.maxItems === 2 && alt.items &&
    alt.items.type === 'number';
}

function prepare(node, system, key) {
  if (!node || typeof node !== 'object') return node;
  const out = Array.isArray(node) ? [] : {};
  for (const [k, v] of Object.entries(node)) {
    if (k === 'properties') {
      out.properties = {};
      for (const [name, p] of Object.entries(v)) out.properties[name] = prepare(p, system, name);
    } else if (Array.isArray(v) || (v && typeof v === 'object')) {
      out[k] = prepare(v, system, k === 'items' ? key : undefined);
    } else {
      out[k] = v;
    }
  }
  // Descriptions name the unit of the model's system only.
  if (typeof out.description === 'string') {
    const unit = unitOf(out.description, system);
    if (unit) out.description = out.description.replace(/[^():|]+? \| [^():|]+? \| [^():|]+?(?=\)?$)/, ' ' + unit).replace(/:  /, ': ');
  }
  if (key !== undefined && !Array.isArray(node) && node.title === undefined) {
    const unit = unitOfProperty(node, system);
    out.title = humanize(key) + (unit && unit !== 'no unit' ? ` [${unit}]` : '');
  }
  if (out.oneOf) {
    out.oneOf = out.oneOf.map((alt) => {
      const d = discriminator(alt);
      const a = { ...alt };
      if (d) {
        a.title = humanize(String(d.value));
        // The discriminating key is set by the choice of alternative: kept
        // in the value, not shown as a field of its own.
        a.properties = { ...a.properties };
        a.properties[d.key] = { ...a.properties[d.key], default: d.value, options: { hidden: true } };
        a.defaultProperties = Object.keys(a.properties).filter((n) => n === d.key || (a.required || []).includes(n));
      } else if (isPair(alt)) {
        a.title = 'top, bottom';
        a.format = 'table';
        a.options = { disable_array_add: true, disable_array_delete: true, disable_array_reorder: true,
          disable_collapse: true, compact: true };
        a.items = { ...a.items, title: 'value' };
        delete a.items.description;
      } else if (alt.type === 'number') {
        a.title = 'one value';
      } else if (alt.title === undefined) {
        a.title = alt.type || 'value';
      }
      return a;
    });
  }
  // Lists of tables: each entry headed by its number and its kind.
  if (out.type === 'array' && out.items && (out.items.oneOf || out.items.properties) && key) {
    const d = out.items.oneOf && discriminator(out.items.oneOf[0]);
    const one = humanize(key).replace(/s$/, '');
    out.items = { ...out.items, title: one, headerTemplate: `${one} {{i1}}` + (d ? ` ({{self.${d.key}}})` : '') };
  }
  if (out.type === 'boolean') out.format = 'checkbox';
  return out;
}

// The schema of the form for a model in `units` ("uscs", "si", "general").
export function formSchema(schema, units) {
  const system = Math.max(0, UNIT_SYSTEMS.indexOf(units));
  const s = prepare(schema, system);
  delete s.$schema;
  delete s.$id;
  s.title = 'Model';
  // One tab for each part of the model (sections, layers, load cases...),
  // the top-level values under the first.
  s.format = 'categories';
  s.basicCategoryTitle = 'General';
  const first = ['units', 'title', 'description', 'options', 'sections', 'layers', 'load_cases'];
  Object.keys(s.properties).forEach((k, i) => {
    const at = first.indexOf(k);
    s.properties[k] = { ...s.properties[k], propertyOrder: at >= 0 ? at + 1 : 100 + i };
  });
  return s;
}
