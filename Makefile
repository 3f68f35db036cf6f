# Thin wrapper over the CMake presets. `make test` is what CI runs; `make help` lists the targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
SOAK_SECONDS ?= 1800
PREFIX ?= /usr/local
PORT ?= 8080

.PHONY: format format-check all help deps deps-run deps-package deps-web build build-debug test test-release test-debug test-web bench run install uninstall package fuzz fuzz-build soak web web-serve clean

all: build

help:
	@echo "Twinlink make targets:"
	@echo "  make run                build the game and open it in a window (installs the packages playing needs)"
	@echo "  make install PREFIX=DIR install the game into DIR (default /usr/local): bin/, share/twinlink/, desktop entry, icons, man pages"
	@echo "  make uninstall PREFIX=DIR  remove what make install put into DIR (the files and the folders it made)"
	@echo "  make package            build the Debian packages (build-package/package/: twinlink, twinlink-cli, twinlink-dbgsym)"
	@echo "  make test               release build and sanitizer build, every test in both, the fuzz targets built, then the browser test (what CI runs)"
	@echo "  make format-check       fail on a C++ source that .clang-format would lay out otherwise (part of make test)"
	@echo "  make format             lay out every tracked C++ source as .clang-format says"
	@echo "  make web                the game for the browser (WebAssembly) in build-web/web/"
	@echo "  make web-serve          build it and serve it on http://127.0.0.1:PORT/ (PORT=$(PORT))"
	@echo "  make test-web           the browser test alone: the web build in headless Chromium, as a phone"
	@echo "  make build              release build of everything (build/)"
	@echo "  make build-debug        AddressSanitizer/UBSan build (build-debug/)"
	@echo "  make bench              build and run the Google Benchmark programs"
	@echo "  make fuzz               build the libFuzzer targets and run each for FUZZ_SECONDS ($(FUZZ_SECONDS)), FUZZ_JOBS ($(FUZZ_JOBS)) at a time"
	@echo "  make fuzz-build         only build the libFuzzer targets (clang; part of make test)"
	@echo "  make soak               random play of the sanitizer build for SOAK_SECONDS ($(SOAK_SECONDS)), memory required flat"
	@echo "  make deps               install the development packages (scripts/install-deps)"
	@echo "  make deps-run           install only the packages building and playing need (scripts/install-deps --run)"
	@echo "  make deps-web           install what the web build needs and build its libraries once (scripts/install-deps --web)"
	@echo "  make clean              remove the build folders"
	@echo "Variables: JOBS=$(JOBS) (parallel jobs), PREFIX=$(PREFIX), FUZZ_SECONDS=$(FUZZ_SECONDS), FUZZ_JOBS=$(FUZZ_JOBS), SOAK_SECONDS, SOAK_SEED"

deps:
	JOBS=$(JOBS) ./scripts/install-deps

deps-run:
	./scripts/install-deps --run

deps-package:
	./scripts/install-deps --package

deps-web:
	JOBS=$(JOBS) ./scripts/install-deps --web

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

test-release: build
	ctest --preset release --no-tests=error

test-debug: build-debug
	ctest --preset debug --no-tests=error

# The fuzz targets built (not run), so that they keep building; the release build and the
# sanitizer build, both with every test; then the web build (only the game) and its browser test
# (whose test runner's summary closes the output).
test: format-check fuzz-build test-release test-debug test-web

# Every tracked C++ source laid out as .clang-format says (clang-format 14, Debian's clang-format).
format-check: deps
	git ls-files -z '*.cpp' '*.hpp' '*.h' | xargs -0 clang-format --dry-run -Werror

format:
	git ls-files -z '*.cpp' '*.hpp' '*.h' | xargs -0 clang-format -i

# The game for the browser: build-web/web/ (cmake/TwinlinkWeb.cmake). The libraries it links are
# built once by scripts/build-web-libs and kept outside the work tree.
web: deps-web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

web-serve: web
	./scripts/web-serve build-web/web $(PORT)

# The web build in Debian's Chromium as a phone would run it (tests/web/browser_test.js).
test-web: web
	./scripts/run-browser-test build-web/web

bench: build
	./scripts/run-benchmarks build

# A player's build: only the game, with the packages playing needs. Without a display the game
# cannot open its window; say how to run it anyway instead of failing inside SDL.
run: deps-run
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target twinlink
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ] && [ -z "$${SDL_VIDEODRIVER:-}" ]; then \
		echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set). Either:"; \
		echo "  xvfb-run -a ./build/twinlink               the window on a virtual display (Debian package xvfb)"; \
		echo "  ./build/twinlink --headless --script FILE  a scripted session without a window (README.md)"; \
		exit 1; \
	fi
	./build/twinlink

# The game, its data and its desktop integration into PREFIX, with a manifest there that
# `make uninstall PREFIX=...` removes it by (scripts/install-tree).
install: deps-run
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target twinlink twinlink-cli twinlink_icons twinlink_man
	./scripts/install-tree install build "$(PREFIX)"

uninstall:
	./scripts/install-tree uninstall "$(PREFIX)"

# The Debian packages, in a build folder of their own (build-package/) that builds only what they
# hold, with the distribution's hardening flags; reproducible: SOURCE_DATE_EPOCH is the last
# commit's time (scripts/make-package).
package: deps-package
	./scripts/make-package $(JOBS)

# The libFuzzer targets (build-fuzz/fuzz/): clang compiles only their own sources and links the
# release build's layer libraries (the fuzz preset's TWINLINK_FUZZ_PREBUILT).
fuzz-build: build
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzz_all -j $(JOBS)

# The game of the release build writes the store files and dumps the fuzz targets start from.
fuzz: fuzz-build
	./scripts/make-fuzz-seeds build build-fuzz/fuzz/seeds
	./scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Random play of the sanitizer build for SOAK_SECONDS (SOAK_SEED to replay a run), the resident
# memory required flat.
soak: build-debug
	./scripts/run-soak build-debug $(SOAK_SECONDS) $(SOAK_SEED)

clean:
	rm -rf build build-debug build-ci build-fuzz build-package build-web
