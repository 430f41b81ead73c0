# Lancanica: set-up, build and tests on Debian/Ubuntu.
#   make run    installs what is missing, builds and opens the program
#   make test   the same set-up, then the whole suite through ctest

BUILD      ?= build
BUILD_TYPE ?= Release
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build and the tests need.
PAKETI := cmake make g++ pkg-config git ca-certificates \
          libgtest-dev libgmock-dev libbenchmark-dev \
          qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core \
          dpkg-dev file desktop-file-utils appstream

.PHONY: all deps configure build run test package clean

all: build

deps:
	@nedostaje=$$(for p in $(PAKETI); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$nedostaje" ]; then \
	    echo "Instaliram: $$nedostaje"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$nedostaje; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/windows/lancanica

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package in $(BUILD)/paket, its dependencies found by dpkg-shlibdeps.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
