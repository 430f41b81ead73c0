# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 toolchain (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake -DLANCANICA_GUI=OFF
# The programs are linked statically (C and C++ runtime, winpthreads), so they run on a bare
# Windows without MinGW's DLLs. Tests run under wine64 when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(lancanica_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${lancanica_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${lancanica_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${lancanica_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${lancanica_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian installs wine64 outside PATH.
find_program(LANCANICA_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(LANCANICA_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LANCANICA_WINE64})
endif()
