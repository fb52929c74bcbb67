# Everyday commands. Each first installs the Debian packages that are missing.
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench package clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# The program and what it links, nothing else: the tests, benchmarks and
# start-up yardsticks are built by `make test` and `make bench`.
run: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) --target lumero -j $(JOBS)
	./build/$(PRESET)/app/lumero

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	bash bench/calc.sh
	bash bench/startup.sh

# The Debian package of the default build: build/default/lumero_<version>_<arch>.deb
package: build
	cd build/$(PRESET) && cpack -G DEB

clean:
	rm -rf build

# The calculation core and its tests built for Windows (MinGW-w64) and run under
# wine64 in a fresh wine prefix, then the Linux and Windows builds compared bit
# for bit.
.PHONY: test-windows
test-windows: deps
	cmake --preset default >/dev/null
	cmake --build --preset default --target bits_dump -j $(JOBS)
	export WINEPREFIX=$$(mktemp -d) && trap '/usr/lib/wine/wineserver -k; /usr/lib/wine/wineserver -w; rm -rf "$$WINEPREFIX"' EXIT && \
	  cmake --preset mingw >/dev/null && \
	  cmake --build --preset mingw -j $(JOBS) && \
	  ctest --preset mingw -j $(JOBS) && \
	  bash scripts/compare-windows-bits build/default/tools/bits_dump build/mingw/tools/bits_dump.exe
