# The same sources as a 64-bit Windows program: the build the tests run, because wine's 64-bit
# loader runs on every kernel while 32-bit code needs the kernel's ia32 emulation.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VANTOR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
