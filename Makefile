# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Both install what is missing from
# Debian's packages first, then configure and build with CMake.
JOBS ?= $(shell nproc)

.PHONY: run test check-ui deps build bench fairness package format clean

deps:
	@./scripts/install-deps

build: deps
	@cmake --preset dev
	@cmake --build --preset dev -j$(JOBS)

run: build
	./build/dev/app/tumblewick

# The whole suite: the speech runtime under ThreadSanitizer, a short fuzzing run, then
# every test under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	@JOBS=$(JOBS) ./scripts/run-tests

# The fast loop for the window and the roll: builds only their test programs (dev preset)
# and runs the tests labelled ui or dice, in seconds.
check-ui:
	@cmake --preset dev
	@cmake --build --preset dev -j$(JOBS) --target check_ui_programs
	@ctest --preset dev -j$(JOBS) -L '^(ui|dice)$$'

bench: build
	@./scripts/run-bench

# The fairness report over the program's own generator and roll; SEED=N repeats a run.
fairness: build
	./build/dev/tools/fairness/fairness $(if $(SEED),--seed $(SEED))

# The Debian packages, built from the source package in debian/ as the archive would
# (dpkg-buildpackage -us -uc) on this machine: build/package/tumblewick_<version>_<arch>.deb
# beside the source package. scripts/check-package does the same in a fresh Debian 12, twice,
# runs lintian and installs the result.
package: deps
	@tree=$$(./scripts/export-source build/package) && cd "$$tree" && \
	  DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -us -uc
	@ls build/package/*.deb

format:
	@git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs -0 -r clang-format -i

clean:
	rm -rf build
