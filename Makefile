# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Both install what is missing from
# Debian's packages first, then configure and build with CMake.
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench fairness package format clean

deps:
	@./scripts/install-deps

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j$(JOBS)

run: build
	./build/dev/app/tumblewick

# The whole suite: the speech runtime under ThreadSanitizer, a short fuzzing run, then
# every test under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	@JOBS=$(JOBS) ./scripts/run-tests

bench: build
	@./scripts/run-bench

# The fairness report over the program's own generator and roll; SEED=N repeats a run.
fairness: build
	./build/dev/tools/fairness/fairness $(if $(SEED),--seed $(SEED))

# The Debian package, build/package/tumblewick_<version>_<arch>.deb: a release build with
# all of Debian's hardening flags (CMake reads no CPPFLAGS, so they join the compiler flags).
# scripts/check-package installs it on a fresh Debian.
package: deps
	@eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"; \
	  CFLAGS="$$CFLAGS $$CPPFLAGS" CXXFLAGS="$$CXXFLAGS $$CPPFLAGS" cmake --preset package >/dev/null
	@cmake --build --preset package -j$(JOBS)
	@cd build/package && cpack -G DEB

format:
	@git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs -0 -r clang-format -i

clean:
	rm -rf build
