# The two commands a new user needs: `make run` and `make test`. Both install what is missing first.
SAN ?= 0
ifeq ($(SAN),1)
  BUILD_DIR ?= build-san
  CMAKE_FLAGS += -DSAN=ON -DVOYAGE_BUILD_BENCH=OFF
else
  BUILD_DIR ?= build
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUN_ARGS ?=

FUZZ_SECONDS ?= 60

SOAK_KILLS ?= 3000

.PHONY: deps configure build run test bench fuzz soak clean web web-run web-test web-bench

deps:
	@./tools/install-deps.sh

configure:
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS); fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	@./$(BUILD_DIR)/src/app/voyage $(RUN_ARGS)

test: deps build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE bench

# The build above is RelWithDebInfo (-O2 -g); each program prints its build type and flags. Without
# a display the programs run under a virtual one when xvfb-run is there (startup_bench's window).
bench: deps build
	@run=""; if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then run="xvfb-run -a"; fi; \
	for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$run $$b; done
	@echo "== bench/home_idle_cpu.sh"; bench/home_idle_cpu.sh $(BUILD_DIR)

# The kill test's long form: thousands of SIGKILLs of the headless game, saves checked after each.
# The stand-in player keeps sailing when play energy runs out (it moves its clock on).
soak: deps build
	@./$(BUILD_DIR)/tests/e2e/kill_test --app $(BUILD_DIR)/src/app/voyage \
	  --player $(BUILD_DIR)/tests/e2e/kill_test_player --use-player --data-dir $(BUILD_DIR)/soak \
	  --kills $(SOAK_KILLS) --max-seconds 7200

# libFuzzer with ASan + UBSan (clang); FUZZ_SECONDS per program.
fuzz: deps
	@if [ ! -f build-fuzz/build.ninja ]; then \
	  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	    -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON -DVOYAGE_BUILD_TESTS=OFF -DVOYAGE_BUILD_BENCH=OFF; fi
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@./fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# The browser build (tools/web/README.md): libraries cached per machine, the page in build-web/site.
web:
	@./tools/web/build.sh

web-run: web
	@node tools/web/serve.mjs build-web/site $(or $(PORT),8080)

web-test:
	@./tools/web/test.sh

web-bench: web
	@./tools/web/npm-install.sh >/dev/null
	@node bench/web/page_load.mjs build-web/site

clean:
	@rm -rf build build-san build-fuzz build-logfacade build-web
