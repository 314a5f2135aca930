# Two commands do everything on a fresh Debian 12 machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 20

.PHONY: deps run build test bench fuzz fuzz-build clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVETLON_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vetlon

# Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), a short fuzzing smoke run, then
# every test on the offscreen platform. Tests, fuzzing and random runs all run in the users' time
# zone, Europe/Berlin, where a date that passes through UTC shows as the day before.
test: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVETLON_SANITIZE=ON -DVETLON_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(MAKE) --no-print-directory -j $(JOBS) -O fuzz FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVETLON_TESTS=OFF -DVETLON_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/vetlon_bench

# libFuzzer, one target per input from outside. Each starts from its folders (regression inputs
# under tests/fuzz first), keeps new inputs in $(FUZZ_BUILD)/corpus/<target> and writes what
# fails to $(FUZZ_BUILD)/funde/<target>; a mended finding goes to its tests/fuzz folder.
FUZZ_TARGETS = vetlon_fuzz inidokument_fuzz einstellungsimport_fuzz ferdatei_fuzz versionstext_fuzz zeilen_fuzz
FUZZ_START_vetlon_fuzz = tests/fuzz/regression tests/data
FUZZ_START_inidokument_fuzz = tests/fuzz/inidokument tests/data/einstellungen
FUZZ_START_einstellungsimport_fuzz = tests/fuzz/einstellungsimport tests/data/einstellungen
FUZZ_START_ferdatei_fuzz = tests/fuzz/ferdatei tests/data/ferien
FUZZ_START_versionstext_fuzz = tests/fuzz/versionstext
FUZZ_START_zeilen_fuzz = tests/fuzz/zeilen
FUZZ_DICT_inidokument_fuzz = tests/fuzz/einstellungen.dict
FUZZ_DICT_einstellungsimport_fuzz = tests/fuzz/einstellungen.dict

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVETLON_FUZZ=ON -DVETLON_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Runs the targets one after the other, or side by side under make -j.
fuzz: fuzz-build
	$(MAKE) --no-print-directory $(addprefix fuzzlauf-,$(FUZZ_TARGETS))
	$(MAKE) --no-print-directory editor-fuzz
	$(MAKE) --no-print-directory programm-fuzz

fuzzlauf-%:
	mkdir -p $(FUZZ_BUILD)/corpus/$* $(FUZZ_BUILD)/funde/$*
	QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin ASAN_OPTIONS=detect_leaks=0 $(FUZZ_BUILD)/tests/fuzz/$* \
	  -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
	  $(addprefix -dict=,$(FUZZ_DICT_$*)) -artifact_prefix=$(FUZZ_BUILD)/funde/$*/ \
	  $(FUZZ_BUILD)/corpus/$* $(FUZZ_START_$*)

# The random tests with many more seeds than the test run gives them; the count follows the
# fuzzing time: the editor's key sequences (tests/editing/editor_zufall_test.cpp) one seed a
# second, the whole program's input (tests/mainwindow/programm_zufall_test.cpp) one every ten.
EDITOR_FUZZ_RUNDEN ?= $(FUZZ_SECONDS)
PROGRAMM_FUZZ_RUNDEN ?= $(shell expr $(FUZZ_SECONDS) / 10 + 1)

# $(1) test program, $(2) its seed-count setting, $(3) its test suite.
define zufallslauf
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVETLON_SANITIZE=ON -DVETLON_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(1)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin $(2) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  ./tests/$(1) --gtest_filter='$(3).*'
endef

.PHONY: editor-fuzz programm-fuzz
editor-fuzz: deps
	$(call zufallslauf,test_editing,VETLON_EDITOR_RUNDEN=$(EDITOR_FUZZ_RUNDEN),EditorZufall)

programm-fuzz: deps
	$(call zufallslauf,test_mainwindow,VETLON_PROGRAMM_RUNDEN=$(PROGRAMM_FUZZ_RUNDEN),ProgrammZufall)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
