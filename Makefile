# Two entry points: `make demo` builds the tools and with them the example project of
# examples/ (its ROM images in build/demo), `make check` builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?=

.PHONY: all setup configure build check demo clean

all: build

# The compiler's parse tables are generated with byacc (Debian's package
# byacc): installed here when it is missing and this user can.
setup:
	@command -v byacc > /dev/null || { \
	  if [ "$$(id -u)" -eq 0 ]; then apt-get update -qq && apt-get install -y -qq byacc; \
	  elif command -v sudo > /dev/null && sudo -n true 2> /dev/null; then sudo apt-get update -qq && sudo apt-get install -y -qq byacc; \
	  else echo "byacc is missing: install Debian's package byacc"; fi; }

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Its last lines say how many tests were skipped, and for want of which
# package.
check: build
	bash tests/check.sh $(BUILD) $(JOBS)

demo: build
	BUILD=$(BUILD) sh examples/demo.sh

clean:
	rm -rf $(BUILD)
