# Thin convenience layer over CMake: `make run` starts the tutor, `make test`
# runs every test. Both install what is missing and build first.
BUILD_DIR ?= build
CMAKE_ARGS ?=

.PHONY: all run test build deps clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD_DIR) --parallel

run: build
	@./$(BUILD_DIR)/velmora

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel 2

clean:
	rm -rf $(BUILD_DIR)
