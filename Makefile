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

.PHONY: deps configure build run test bench clean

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

bench: deps build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	@rm -rf build build-san build-logfacade
