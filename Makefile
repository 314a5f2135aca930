# Two commands do everything on a fresh Debian 12 machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 60

.PHONY: deps run build test bench fuzz fuzz-build clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVETLON_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vetlon

# Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), a short fuzzing smoke run, then
# every test on the offscreen platform.
test: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVETLON_SANITIZE=ON -DVETLON_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETLON_TESTS=OFF -DVETLON_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/vetlon_bench

# libFuzzer over the appointment file; new findings of interest go to tests/fuzz/regression.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVETLON_FUZZ=ON -DVETLON_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/corpus
	ASAN_OPTIONS=detect_leaks=0 $(FUZZ_BUILD)/tests/fuzz/vetlon_fuzz -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=65536 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus tests/fuzz/regression tests/data
	$(MAKE) --no-print-directory editor-fuzz

# The editor's random key sequences (tests/editing/editor_zufall_test.cpp) with many more seeds
# than the test run gives them; the count follows the fuzzing time.
EDITOR_FUZZ_RUNDEN ?= $(FUZZ_SECONDS)
.PHONY: editor-fuzz
editor-fuzz: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVETLON_SANITIZE=ON -DVETLON_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target test_editing
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen VETLON_EDITOR_RUNDEN=$(EDITOR_FUZZ_RUNDEN) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  ./tests/test_editing --gtest_filter='EditorZufall.*'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
