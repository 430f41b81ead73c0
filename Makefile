# SPDX-License-Identifier: GPL-3.0-or-later
# Lancanica: set-up, build and tests on Debian/Ubuntu.
#   make run    installs what is missing, builds and opens the program
#   make test   the same set-up, then the whole suite through ctest
#   make package  a Debian package in build/paket, checked by tools/proveri-paket.sh

BUILD      ?= build
BUILD_TYPE ?= Release
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build and the tests need.
PAKETI := cmake make g++ pkg-config git ca-certificates \
          libgtest-dev libgmock-dev libbenchmark-dev \
          qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core fonts-liberation \
          dpkg-dev file desktop-file-utils appstream groff-base
# The PDF tests read the text and page size of the written files.
PAKETI += poppler-utils
# The fuzz targets: clang and its libFuzzer runtime.
PAKETI += clang libclang-rt-14-dev
# Checking the Debian package.
PAKETI_PAKETA := lintian man-db

.PHONY: all deps deps-paket configure build run test package clean

all: build

# Installs those of the Debian packages $(1) that are missing.
define instaliraj
	@nedostaje=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$nedostaje" ]; then \
	    echo "Instaliram: $$nedostaje"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$nedostaje; \
	fi
endef

deps:
	$(call instaliraj,$(PAKETI))

# What checks the package (tools/proveri-paket.sh): Debian's lintian and man to show its pages.
deps-paket:
	$(call instaliraj,$(PAKETI_PAKETA))

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/windows/lancanica

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package in $(BUILD)/paket, its dependencies found by dpkg-shlibdeps; check it with
# tools/proveri-paket.sh $(BUILD).
package: build deps-paket
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

# The whole tree with AddressSanitizer and UndefinedBehaviorSanitizer at -O2 (RelWithDebInfo),
# the desktop program and its tests included where the tree has them, through the whole suite.
# LeakSanitizer is on, without suppressions: Qt's offscreen platform leaves nothing unreachable.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all \
                  -fno-omit-frame-pointer
SANITIZE_GUI   := $(if $(wildcard windows/CMakeLists.txt),ON,OFF)

# libFuzzer targets (fuzz/), built with clang in a directory of their own; each runs for
# FUZZ_SECONDS from a copy of its seed corpus, and any finding fails.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: test-sanitize fuzz

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLANCANICA_GUI=$(SANITIZE_GUI) -DLANCANICA_BENCH=OFF \
	    "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
	    UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLANCANICA_FUZZ=ON -DLANCANICA_GUI=OFF -DLANCANICA_TESTS=OFF -DLANCANICA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_citanje fuzz_ispis fuzz_proracuni fuzz_tacna
	bash fuzz/pokreni.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
