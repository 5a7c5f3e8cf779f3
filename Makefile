# The two commands a fresh machine needs: `make run` and `make test`.
# Both install whatever Debian packages are missing first.

JOBS      ?= $(shell nproc)
BUILD     ?= build
ASAN      ?= build-asan
BENCH     ?= build-release
ARGS      ?=

.PHONY: run test deps build build-asan bench fuzz clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G "$$( command -v ninja >/dev/null 2>&1 && echo Ninja || echo 'Unix Makefiles')" -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(BENCH)/CMakeCache.txt:
	cmake -S . -B $(BENCH) -G "$$( command -v ninja >/dev/null 2>&1 && echo Ninja || echo 'Unix Makefiles')" -DCMAKE_BUILD_TYPE=Release

$(ASAN)/CMakeCache.txt:
	cmake -S . -B $(ASAN) -G "$$( command -v ninja >/dev/null 2>&1 && echo Ninja || echo 'Unix Makefiles')" -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_UNIT_TESTS_ONLY=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)

# Build and start the program (extra flags: make run ARGS="--size 480x800").
run: build
	./$(BUILD)/mirthwick $(ARGS)

# Build everything and run every test: unit tests under the sanitizers,
# integration tests (the program, the tools, journeys) on the normal build.
test: build build-asan
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir $(ASAN) -L unit --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD) -LE unit --output-on-failure -j $(JOBS) --no-tests=ignore

# Build the benchmarks optimised as released and run each program once.
bench: deps $(BENCH)/CMakeCache.txt
	cmake --build $(BENCH) -j $(JOBS) --target benchmarks
	@status=0; for b in $(BENCH)/bench/*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$(basename "$$b")"; "$$b" || status=1; fi; \
	done; exit $$status

# Fuzz the record-string readers for FUZZ_SECONDS (clang + libFuzzer).
# `make test` replays the committed corpus in fuzz/records/corpus/.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DMW_FUZZ=ON -DMW_UNIT_TESTS_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build-fuzz -j $(JOBS) --target records_fuzz
	mkdir -p build-fuzz/records-corpus
	./build-fuzz/fuzz/records_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 build-fuzz/records-corpus fuzz/records/corpus

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH) build-fuzz
