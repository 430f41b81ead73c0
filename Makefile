# SPDX-License-Identifier: GPL-3.0-or-later
# Lancanica: set-up, build and tests on Debian/Ubuntu.
#   make run    installs what is missing, builds and opens the program
#   make test   the same set-up, then the whole suite through ctest
#   make test-ulp  the suite with the platform's long double maths moved by one ulp
#   make test-fpu  the command line's tests started with 53-bit precision and upward rounding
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
# The line-design data (vod/): the conductor catalogue and the .lanc files are JSON.
PAKETI += nlohmann-json3-dev
# Qt's own dialogs in Serbian: lrelease and its CMake functions build the translation.
PAKETI += qt6-tools-dev qt6-l10n-tools
# The PDF tests read the text and page size of the written files.
PAKETI += poppler-utils
# The profile as DXF (dxf/) and its test, which reads it back.
PAKETI += libdxflib-dev python3-ezdxf
# The fuzz targets and `make test-clang`: clang and its runtime (libFuzzer, sanitizers), the
# unversioned packages, which follow the distribution's default clang.
PAKETI += clang libclang-rt-dev
# Checking the Debian package.
PAKETI_PAKETA := lintian man-db

# `make test-windows` and `make package-windows`: MinGW-w64, GoogleTest's sources, Wine, zip.
PAKETI_WINDOWS := cmake make g++-mingw-w64-x86-64-posix googletest wine64 zip unzip \
                  nlohmann-json3-dev

# WERROR=ON: warnings of our own code as errors (CI turns it on); once given, a build folder keeps
# it until WERROR=OFF.
WERROR ?=
WERROR_OPCIJA = $(if $(WERROR),-DLANCANICA_WERROR=$(WERROR))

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
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WERROR_OPCIJA)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/windows/lancanica

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The suite again with every long double function of the platform's maths library moved by one
# ulp (tools/ulp-pomeraj.cpp, preloaded): the program takes none of them, so nothing may change.
.PHONY: test-ulp
test-ulp: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen \
	    LD_PRELOAD=$(abspath $(BUILD))/tools/liblancanica_ulp_pomeraj.so \
	    ctest --output-on-failure -j $(JOBS)

# The command line's tests again, every program started with the x87 at 53-bit precision rounding
# upward and the SSE unit rounding upward (tools/fpu-pomeraj.cpp, preloaded): each calculation,
# drawing and batch thread sets its own state, so every output must be the same bytes.
.PHONY: test-fpu
test-fpu: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen \
	    LD_PRELOAD=$(abspath $(BUILD))/tools/liblancanica_fpu_pomeraj.so \
	    ctest --output-on-failure -j $(JOBS) -R '^cli\.'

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
SANITIZE_GUI   := $(if $(wildcard windows/CMakeLists.txt),ON,OFF)

# libFuzzer targets (fuzz/), built with clang in a directory of their own; each runs for
# FUZZ_SECONDS from a copy of its seed corpus, and any finding fails.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: test-sanitize fuzz

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLANCANICA_GUI=$(SANITIZE_GUI) -DLANCANICA_BENCH=OFF -DLANCANICA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
	    UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLANCANICA_FUZZ=ON -DLANCANICA_GUI=OFF -DLANCANICA_TESTS=OFF -DLANCANICA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_citanje fuzz_ispis fuzz_proracuni fuzz_tacna \
	    fuzz_zatezno fuzz_katalog fuzz_crtezi fuzz_trasa
	bash fuzz/pokreni.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The core's tests and the command-line runner built with clang, warnings as errors: the fault
# detection rests on what the compiler does with floating point, so both compilers are tried.
CLANG_BUILD ?= build-clang

.PHONY: test-clang

test-clang: deps
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DLANCANICA_GUI=OFF -DLANCANICA_BENCH=OFF $(WERROR_OPCIJA)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS)

# Windows: the core, its tests and lancanica-cli.exe cross-built with MinGW-w64 (linked
# statically), the tests run under Wine without a display, in a Wine prefix of the build folder
# made anew each time. Wine 8 now and then leaves a test program that started threads hanging at
# its exit after all its tests have passed: such a run is cut after 180 s and repeated. The
# wineserver is started persistent before the tests: one that shut down between two test programs
# while a third was connecting left that one with "recvmsg: Connection reset by peer".
# package-windows: the zip for Windows users, checked under Wine.
WINDOWS_BUILD ?= build-windows
WINE64        := $(or $(shell command -v wine64 2>/dev/null),/usr/lib/wine/wine64)
WINESERVER    := $(or $(shell command -v wineserver 2>/dev/null),/usr/lib/wine/wineserver)
WINE_OKRUZENJE = WINEDEBUG=-all WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine \
                 WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=

.PHONY: deps-windows configure-windows test-windows package-windows

deps-windows:
	$(call instaliraj,$(PAKETI_WINDOWS))

configure-windows: deps-windows
	cmake -S . -B $(WINDOWS_BUILD) --toolchain cmake/mingw-w64-x86_64.cmake \
	    -DCMAKE_BUILD_TYPE=Release -DLANCANICA_GUI=OFF -DLANCANICA_BENCH=OFF \
	    -DLANCANICA_GTEST_IZVOR=/usr/src/googletest $(WERROR_OPCIJA)

test-windows: configure-windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	rm -rf $(WINDOWS_BUILD)/wine
	$(WINE_OKRUZENJE) $(WINE64) wineboot --init
	$(WINE_OKRUZENJE) $(WINESERVER) -w
	$(WINE_OKRUZENJE) $(WINESERVER) -p
	cd $(WINDOWS_BUILD) && $(WINE_OKRUZENJE) ctest --output-on-failure -j $(JOBS) \
	    --timeout 180 --repeat after-timeout:3; \
	    kod=$$?; $(WINE_OKRUZENJE) $(WINESERVER) -k 2>/dev/null; exit $$kod

package-windows: configure-windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target lancanica-cli
	cd $(WINDOWS_BUILD) && cpack -G ZIP
	WINE64=$(WINE64) bash tools/proveri-windows-zip.sh $(WINDOWS_BUILD)
