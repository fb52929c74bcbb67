# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 GCC (posix threads).
# Used for the calculation core and its tests (preset mingw), for Qt itself
# (scripts/build-qt-windows) and for the program against that Qt (preset windows,
# which names Qt's folder in LUMERO_QT_WINDOWS).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages come from the MinGW-w64 tree, from the folder being
# installed into, and from Qt for Windows; programs from the build machine.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMERO_QT_WINDOWS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(CMAKE_INSTALL_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_INSTALL_PREFIX})
endif()
if(LUMERO_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${LUMERO_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
