# Everyday commands. Each first installs the Debian packages it needs that are
# missing (scripts/install-deps, by group: run, test, windows).
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: build run test bench bench-windows package clean windows test-windows

# Qt for Windows for the rest of a recipe line: built from Debian's source once
# and cached (scripts/build-qt-windows); LUMERO_QT_WINDOWS names a ready one.
QT_WINDOWS = qt=$$(bash scripts/build-qt-windows) && export LUMERO_QT_WINDOWS="$$qt" &&
# A fresh wine prefix for the rest of a recipe line, whole and with its wine
# server up before the first Windows program starts (scripts/wine-prefix); the
# server is ended and the prefix removed when the line ends, whatever its outcome.
FRESH_WINE = . scripts/wine-prefix &&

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
	ctest --preset $(PRESET) -j $(JOBS) --output-on-failure

# The calculation's benchmarks, then the start-up against its yardsticks, on Linux.
bench: build
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	bash bench/calc.sh
	bash bench/startup.sh

# The start-up of the Windows build against its yardsticks, under wine64.
bench-windows: build
	@bash scripts/install-deps run test windows
	$(QT_WINDOWS) cmake --preset windows >/dev/null && \
	  cmake --build --preset windows --target lumero bare_window text_window -j $(JOBS)
	bash bench/startup.sh windows

# The Debian package of the default build: build/default/lumero_<version>_<arch>.deb
package:
	@bash scripts/install-deps run package
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) --target lumero -j $(JOBS)
	cd build/$(PRESET) && cpack -G DEB

clean:
	rm -rf build

# Lumero for Windows: lumero.exe with Qt for Windows (built from Debian's source
# once and cached, see scripts/build-qt-windows; LUMERO_QT_WINDOWS names a ready
# one), the portable zip, build/windows/lumero-<version>-win64.zip, and the
# installer of the same files beside it, build/windows/lumero-<version>-setup.exe.
windows:
	@bash scripts/install-deps run windows
	$(QT_WINDOWS) cmake --preset windows >/dev/null && \
	  cmake --build --preset windows --target lumero -j $(JOBS) && \
	  cd build/windows && cpack -G "ZIP;NSIS"
	@ls build/windows/lumero-*-win64.zip build/windows/lumero-*-setup.exe

# The Windows build tested under wine64, each part in a fresh wine prefix whose
# server is up before the part starts (scripts/wine-prefix): the
# calculation core's tests, the Linux and Windows builds compared bit for bit,
# then the window's tests on Qt's offscreen platform and the program and its
# installer on the Windows platform plugin in a private Xvfb. A test that fails
# under wine runs once more before it counts as failed (why: docs/engineering.md,
# "Tests under wine"); a fault of the program fails both runs.
test-windows: windows
	@bash scripts/install-deps run test windows
	cmake --preset default >/dev/null
	cmake --build --preset default --target bits_dump -j $(JOBS)
	$(FRESH_WINE) cmake --preset mingw >/dev/null && \
	  cmake --build --preset mingw -j $(JOBS) && \
	  ctest --preset mingw -j $(JOBS) --output-on-failure --repeat until-pass:2 && \
	  bash scripts/compare-windows-bits build/default/tools/bits_dump build/mingw/tools/bits_dump.exe
	$(FRESH_WINE) $(QT_WINDOWS) cmake --build --preset windows -j $(JOBS) && \
	  ctest --preset windows -j $(JOBS) --output-on-failure --repeat until-pass:2
