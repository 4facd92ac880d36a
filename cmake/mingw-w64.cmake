# Cross-compiles for Windows x86-64 with Debian's mingw-w64 (the posix thread model, which
# GoogleTest's std::thread and std::mutex need). The runtime libraries are linked statically so
# the executables run under wine, or on a bare Windows machine, without copying any DLL.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TENDRA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${TENDRA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_C_COMPILER ${TENDRA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_RC_COMPILER ${TENDRA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TENDRA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run under wine: ctest and gtest_discover_tests start them through scripts/wine-run, which
# runs a test once more only when wine itself failed it (never for a failed assertion).
find_program(TENDRA_WINE NAMES wine64 wine)
if(TENDRA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
endif()
