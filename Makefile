# Thin wrapper over the CMake presets. `make test` is what CI runs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: all deps build build-debug test test-release test-debug bench run fuzz clean

all: build

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

test-release: build
	ctest --preset release

test-debug: build-debug
	ctest --preset debug

# The release build and the sanitizer build, both with every test.
test: test-release test-debug

bench: build
	./scripts/run-benchmarks build

run: build
	./build/twinlink

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzz_all -j $(JOBS)
	./scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-debug build-ci build-fuzz
