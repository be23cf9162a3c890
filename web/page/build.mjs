// Bundles the page into web/dist beside the engine the WebAssembly build
// wrote there: index.html, app.js (with the example models as data) and
// app.css. The report pages the page shows in a frame carry inline
// scripts; the frame keeps the page's security policy, so the hashes of those
// scripts go into it, taken from a report page the engine writes here.
//
//   node web/page/build.mjs        (make web runs it after the engine build)

import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.dirname(here);
const root = path.dirname(web);
const dist = path.join(web, 'dist');
const engineFile = path.join(dist, 'ormyx_engine.js');

if (!fs.existsSync(engineFile)) {
  console.error(`build.mjs: ${engineFile} is missing (the engine is built first: make web)`);
  process.exit(1);
}

// The examples/*.toml models, by name, as one module.
function examples() {
  const dir = path.join(root, 'examples');
  const out = {};
  for (const f of fs.readdirSync(dir).filter((f) => f.endsWith('.toml')).sort())
    out[f.slice(0, -5)] = fs.readFileSync(path.join(dir, f), 'utf8');
  return out;
}

// json-editor registers every theme and icon library it has; the page uses
// its plain html theme and no icons, so the others are left out.
const formLibraryParts = {
  name: 'json-editor-parts',
  setup(b) {
    b.onResolve({ filter: /^\.\/(themes|iconlibs)\/index\.js$/ }, (args) =>
      args.importer.includes(`${path.sep}@json-editor${path.sep}`)
        ? { path: path.join(args.resolveDir, args.path), namespace: 'json-editor-parts' } : undefined);
    b.onLoad({ filter: /.*/, namespace: 'json-editor-parts' }, (args) => {
      const dir = path.dirname(args.path);
      if (args.path.endsWith(`themes${path.sep}index.js`))
        return { contents: "import { htmlTheme } from './html.js';\nexport const themes = { html: htmlTheme };\n",
          resolveDir: dir, loader: 'js' };
      return { contents: 'export const iconlibs = {};\n', resolveDir: dir, loader: 'js' };
    });
  },
};

const dataModules = {
  name: 'ormyx-data',
  setup(b) {
    b.onResolve({ filter: /^ormyx:/ }, (args) => ({ path: args.path, namespace: 'ormyx-data' }));
    b.onLoad({ filter: /.*/, namespace: 'ormyx-data' }, (args) => {
      if (args.path === 'ormyx:examples')
        return { contents: JSON.stringify(examples()), loader: 'json' };
      return null;
    });
  },
};

// The sha-256 sources of the inline scripts of a report page the engine
// writes (the chart library and the page's own script; the chart data is a
// JSON block, which is not run).
async function reportScriptHashes() {
  const require = createRequire(import.meta.url);
  const engine = await require(engineFile)();
  const input = fs.readFileSync(path.join(root, 'examples', 'us_soft_clay.inp'));
  const r = engine.runAnalysis({ name: 'us_soft_clay.inp', input, html: true });
  if (!r.html) throw new Error('build.mjs: the engine wrote no report page: ' + (r.htmlError || r.console));
  const hashes = [];
  for (const m of r.html.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/g)) {
    if (/type=/.test(m[1])) continue;
    hashes.push(`'sha256-${createHash('sha256').update(m[2], 'utf8').digest('base64')}'`);
  }
  if (hashes.length === 0) throw new Error('build.mjs: no inline script found in the report page');
  return hashes;
}

await build({
  entryPoints: { app: path.join(here, 'src', 'main.js') },
  outdir: dist,
  bundle: true,
  minify: true,
  format: 'iife',
  target: ['es2020', 'chrome100', 'firefox100', 'safari15'],
  legalComments: 'eof',
  plugins: [dataModules, formLibraryParts],
  logLevel: 'warning',
});

const hashes = await reportScriptHashes();
const html = fs.readFileSync(path.join(here, 'index.html'), 'utf8').replace('%REPORT_SCRIPT_HASHES%', hashes.join(' '));
fs.writeFileSync(path.join(dist, 'index.html'), html);

let total = 0;
const sizes = [];
for (const f of ['index.html', 'app.js', 'app.css', 'worker.js', 'ormyx_engine.js']) {
  const size = fs.statSync(path.join(dist, f)).size;
  total += size;
  sizes.push(`${f} ${(size / 1024).toFixed(0)} KiB`);
}
console.log(`page written to web/dist: ${sizes.join(', ')}; in all ${(total / 1048576).toFixed(2)} MiB`);
