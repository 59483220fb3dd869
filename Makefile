# The two set-up commands: `make run` and `make test`. Both install what is missing from
# Debian's packages first, then configure and build with CMake.
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench fairness format clean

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
	@./scripts/run-tests

bench: build
	@./scripts/run-bench

# The fairness report over the program's own generator and roll; SEED=N repeats a run.
fairness: build
	./build/dev/tools/fairness/fairness $(if $(SEED),--seed $(SEED))

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
