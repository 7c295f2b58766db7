# Cross build of the Qt-free layers for 64-bit Windows with Debian's mingw-w64 (the posix
# thread model, whose long double is the same 80-bit type), run under wine:
#   cmake -S . -B build-mingw -G Ninja --toolchain cmake/mingw-w64.cmake -DZC_PURE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own libraries are linked in, so the programs need no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run under wine; Debian keeps the 64-bit loader outside PATH.
find_program(ZC_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(ZC_WINE64 wine64)
if(ZC_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZC_WINE64})
endif()
