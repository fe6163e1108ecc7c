# Two entry points: `make demo` builds the tools and with them the example project of
# examples/ (its ROM images in build/demo), `make check` builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?=
# INSTALL=no: the set-up only says which packages are missing.
INSTALL ?= yes

.PHONY: all setup configure build check demo clean

all: build

# The Debian packages of tools/packages (the build's own, the desktop
# programs' Qt and fonts, the tests' tools), installed when they are
# missing and this user can; otherwise named once with what is lost.
setup:
	@bash tools/setup.sh $(if $(filter no,$(INSTALL)),--no-install)

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Its last lines say how many tests were skipped, and for want of which
# package, and what a build without Qt left out.
check: build
	bash tests/check.sh $(BUILD) $(JOBS)

demo: build
	BUILD=$(BUILD) sh examples/demo.sh
	@cat $(BUILD)/left_out.txt 2> /dev/null || true

clean:
	rm -rf $(BUILD)
