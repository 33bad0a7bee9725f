# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix-threads
# compiler, whose libstdc++ has std::thread); the tests run under Wine, in a
# prefix of the build tree's own. Used by scripts/test-windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_DLLTOOL x86_64-w64-mingw32-dlltool)
set(CMAKE_OBJDUMP x86_64-w64-mingw32-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Firebird's headers are the same for every system, but Debian keeps them in
# /usr/include among the Linux C library's, which must not reach a Windows
# compile. A copy of Firebird's alone (and of the Boost.Preprocessor headers
# its Message.h includes) in the build tree is found first instead.
set(PTBR_FIREBIRD_HEADERS ${CMAKE_BINARY_DIR}/firebird-headers)
if(NOT EXISTS ${PTBR_FIREBIRD_HEADERS}/include/firebird/UdrCppEngine.h)
  file(COPY /usr/include/ib_util.h /usr/include/ibase.h /usr/include/iberror.h /usr/include/firebird
       DESTINATION ${PTBR_FIREBIRD_HEADERS}/include)
  file(COPY /usr/include/boost/preprocessor /usr/include/boost/preprocessor.hpp
       DESTINATION ${PTBR_FIREBIRD_HEADERS}/include/boost)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${PTBR_FIREBIRD_HEADERS})

# Every program and DLL carries its own libgcc, libstdc++ and winpthread, so
# that it needs nothing beside it but the system's KERNEL32 and msvcrt.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Under Wine, in a prefix of the build tree (see wine-run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)

# Wine shows the build machine's root as drive Z:, the prefix of the Windows
# path by which a test program finds a DLL of the build tree.
set(PTBR_WINDOWS_DRIVE "Z:")
