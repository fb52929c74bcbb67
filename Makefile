# Everyday commands. Each first installs the Debian packages it needs that are
# missing (scripts/install-deps, by group: run, test, windows).
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: build run test bench package clean windows test-windows

build:
	@bash scripts/install-deps run test
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# The program and what it links, nothing else: the tests, benchmarks and
# start-up yardsticks are built by `make test` and `make bench`.
run:
	@bash scripts/install-deps run
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) --target lumero -j $(JOBS)
	./build/$(PRESET)/app/lumero

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The calculation's benchmarks, then the start-up against its yardsticks: the
# Linux programs, then the Windows ones under wine64 (Qt for Windows as for
# `make windows`).
bench: build
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	bash bench/calc.sh
	bash bench/startup.sh
	@bash scripts/install-deps run windows
	qt=$$(bash scripts/build-qt-windows) && export LUMERO_QT_WINDOWS="$$qt" && \
	  cmake --preset windows >/dev/null && \
	  cmake --build --preset windows --target lumero bare_window text_window -j $(JOBS)
	bash bench/startup.sh windows

# The Debian package of the default build: build/default/lumero_<version>_<arch>.deb
package: build
	cd build/$(PRESET) && cpack -G DEB

clean:
	rm -rf build

# Lumero for Windows: lumero.exe with Qt for Windows (built from Debian's source
# once and cached, see scripts/build-qt-windows; LUMERO_QT_WINDOWS names a ready
# one), the portable zip, build/windows/lumero-<version>-win64.zip, and the
# installer of the same files beside it, build/windows/lumero-<version>-setup.exe.
windows:
	@bash scripts/install-deps run windows
	qt=$$(bash scripts/build-qt-windows) && export LUMERO_QT_WINDOWS="$$qt" && \
	  cmake --preset windows >/dev/null && \
	  cmake --build --preset windows --target lumero -j $(JOBS) && \
	  cd build/windows && cpack -G "ZIP;NSIS"
	@ls build/windows/lumero-*-win64.zip build/windows/lumero-*-setup.exe

# The Windows build tested under wine64, each part in a fresh wine prefix whose
# server is up before the part starts (scripts/wine-prefix): the
# calculation core's tests, the Linux and Windows builds compared bit for bit,
# then the window's tests on Qt's offscreen platform and the program and its
# installer on the Windows platform plugin in a private Xvfb.
test-windows: windows
	@bash scripts/install-deps run test windows
	cmake --preset default >/dev/null
	cmake --build --preset default --target bits_dump -j $(JOBS)
	. scripts/wine-prefix && \
	  cmake --preset mingw >/dev/null && \
	  cmake --build --preset mingw -j $(JOBS) && \
	  ctest --preset mingw -j $(JOBS) && \
	  bash scripts/compare-windows-bits build/default/tools/bits_dump build/mingw/tools/bits_dump.exe
	. scripts/wine-prefix && \
	  export LUMERO_QT_WINDOWS="$$(bash scripts/build-qt-windows)" && \
	  cmake --build --preset windows -j $(JOBS) && \
	  ctest --preset windows -j $(JOBS)
