# Ormyx: the two everyday commands are `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= 2
EXAMPLE ?= examples/us_soft_clay.toml

FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 600
FUZZ_CXX ?= clang++-14
FUZZ_CC ?= clang-14

.PHONY: all build run test test-main test-asan test-fuzz fuzz fuzz-build bench validate web web-engine web-page test-web clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

# Build only the ormyx command and its engine, then analyse an example input;
# the report goes to out/.
run:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target ormyx_cli
	mkdir -p out
	$(BUILD)/ormyx $(EXAMPLE) --out out

# Build and pass every test, then the whole suite again under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (any report fails the test that
# caused it).
test: test-main test-asan test-fuzz

# The web build comes first: the WebEngine and WebPage tests run it.
test-main: build web
	cd $(BUILD) && ctest -j$(JOBS) --output-on-failure

test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORMYX_SANITIZE=ON -DORMYX_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest -j$(JOBS) --output-on-failure

# Fuzz whole engine runs with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for FUZZ_TIME seconds, from the seed corpus of
# examples/, tests/data/ and the inputs written into the tests. New inputs
# gather in $(FUZZ_BUILD)/corpus; crashes, slow runs (over 10 s) and memory
# faults land in $(FUZZ_BUILD)/artifacts and stop the run.
fuzz-build:
	@command -v $(FUZZ_CXX) >/dev/null || { echo "fuzzing needs $(FUZZ_CXX) (Debian packages clang-14 and libclang-rt-14-dev)"; exit 1; }
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DCMAKE_C_COMPILER=$(FUZZ_CC) \
	  -DORMYX_FUZZ=ON -DORMYX_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target ormyx_fuzz model_read_fuzz
	python3 tests/fuzz/make_corpus.py . $(FUZZ_BUILD)/corpus
	python3 tests/fuzz/make_model_corpus.py . $(FUZZ_BUILD)/model-corpus
	mkdir -p $(FUZZ_BUILD)/artifacts $(FUZZ_BUILD)/model-artifacts

# LeakSanitizer checks every input: memory still held by the run-wide state
# (an ordinary heap block) is reachable and is not reported.
FUZZ_RUN = cd $(FUZZ_BUILD) && ./tests/fuzz/ormyx_fuzz -timeout=10 -rss_limit_mb=2048 \
	  -dict=$(CURDIR)/tests/fuzz/ormyx.dict -print_final_stats=1 -artifact_prefix=$(abspath $(FUZZ_BUILD))/artifacts/

# The model-file reader (host/model_*.cpp) has a target of its own: TOML
# bytes read, written and converted both ways; a crash or a document that
# does not survive the conversions lands in $(FUZZ_BUILD)/model-artifacts.
MODEL_FUZZ_RUN = cd $(FUZZ_BUILD) && ./tests/fuzz/model_read_fuzz -timeout=10 -rss_limit_mb=2048 \
	  -dict=$(CURDIR)/tests/fuzz/model.dict -print_final_stats=1 -artifact_prefix=$(abspath $(FUZZ_BUILD))/model-artifacts/

fuzz: fuzz-build
	$(FUZZ_RUN) -max_total_time=$(FUZZ_TIME) corpus
	$(MODEL_FUZZ_RUN) -max_total_time=$(FUZZ_TIME) model-corpus

# The short bounded fuzz run of make test: one minute at most, on a copy of
# the seed corpus so that the run is the same from one checkout to the next.
test-fuzz: fuzz-build
	rm -rf $(FUZZ_BUILD)/ci-corpus && mkdir -p $(FUZZ_BUILD)/ci-corpus
	python3 tests/fuzz/make_corpus.py . $(FUZZ_BUILD)/ci-corpus
	$(FUZZ_RUN) -max_total_time=60 -runs=20000 -seed=1 ci-corpus
	rm -rf $(FUZZ_BUILD)/model-ci-corpus && mkdir -p $(FUZZ_BUILD)/model-ci-corpus
	python3 tests/fuzz/make_model_corpus.py . $(FUZZ_BUILD)/model-ci-corpus
	$(MODEL_FUZZ_RUN) -max_total_time=60 -runs=20000 -seed=1 model-ci-corpus

# Build the command-line engine, then compare its figures with closed forms
# and published formulas; the page docs/validation.md is rewritten, its
# monopile (PISA) section by the tests that compute those figures.
validate:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target ormyx_cli pisa_beam_test
	python3 tools/validate.py --ormyx $(BUILD)/ormyx --write docs/validation.md
	ORMYX_VALIDATION_PAGE=docs/validation.md $(BUILD)/tests/pisa_beam_test --gtest_brief=1

# Release benchmarks (Google Benchmark) in build-rel, then whole-process
# timings with hyperfine: the example run, the heaviest problem, a batch of
# 1000 small inputs (docs/performance.md).
BENCH_BUILD ?= build-rel
bench:
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DORMYX_BENCH=ON
	cmake --build $(BENCH_BUILD) -j$(JOBS) --target ormyx_cli \
	  $(patsubst bench/%.cpp,%,$(wildcard bench/*_bench.cpp))
	for b in $(BENCH_BUILD)/bench/*_bench; do $$b || exit 1; done
	bench/whole_process.sh $(BENCH_BUILD)/ormyx

# The engine in WebAssembly with Debian's emscripten: web/dist/ormyx_engine.js
# (the module inline, the run-file handling around it) and web/dist/worker.js,
# the Web Worker that runs it for a page, then the page around them
# (web/dist/index.html). Objects go to $(WEB_BUILD).
WEB_BUILD ?= build-web
# Emscripten's optimizer runs under Node and needs Debian's node-acorn.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web: web-engine web-page

web-engine:
	@command -v emcmake >/dev/null || { echo "make web needs Debian's emscripten package (apt-get install emscripten)"; exit 1; }
	$(WEB_ENV) emcmake cmake -S web -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j$(JOBS)

# The page (web/page) bundled by esbuild into web/dist beside the engine:
# index.html, app.js, app.css. Its npm packages are installed from
# web/package-lock.json when web/node_modules is missing or older than it
# (without their install scripts: esbuild's binary comes as a package).
web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	@command -v npm >/dev/null || { echo "make web needs npm (Debian's npm package)"; exit 1; }
	cd web && npm ci --no-audit --no-fund --ignore-scripts
	touch $@

web-page: web-engine web/node_modules/.package-lock.json
	node web/page/build.mjs

# Every example and test input run by the web build under Node and by the
# native command: the run files must agree byte for byte; the same for its
# model-file converter; then the page in headless Chromium against the
# native command.
test-web: web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target ormyx_cli
	cd $(BUILD) && ctest -R '^Web(Engine|Converter|Page)$$' --output-on-failure

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) web/dist out
