// Placed before the generated loader: the engine's console output (it writes
// to standard error) is gathered into the lines of the run in progress, so
// that runAnalysis can return it; outside a run it goes to the JS console.
Module['print'] = Module['printErr'] = function (line) {
  if (Module['consoleLines']) Module['consoleLines'].push(line);
  else console.warn(line);
};

// The module is carried inline (SINGLE_FILE): it is instantiated from those
// bytes here, rather than by the loader's fetch of its data: URL, which a page
// whose security policy allows no connections refuses (and reports).
Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(
    function (result) { receiveInstance(result['instance'], result['module']); },
    function (reason) { abort('the engine module could not be instantiated: ' + reason); });
  return {};
};
