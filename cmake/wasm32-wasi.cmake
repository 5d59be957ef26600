# The browser build: Debian's clang-19 and lld-19 with its wasi-libc and
# libc++ for wasm32-wasi (packages clang-19, lld-19, wasi-libc,
# libc++-19-dev-wasm32, libc++abi-19-dev-wasm32, libclang-rt-19-dev-wasm32).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}) # Platform/WASI.cmake
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian installs the wasm32 sysroot under /usr: headers in
# /usr/include/wasm32-wasi, libraries in /usr/lib/wasm32-wasi. Nothing here
# throws, so no exception tables either.
set(CMAKE_CXX_FLAGS_INIT "--sysroot=/usr -isystem /usr/include/wasm32-wasi/c++/v1 -fno-exceptions")
set(CMAKE_C_FLAGS_INIT "--sysroot=/usr")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L/usr/lib/wasm32-wasi")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# fast_float and nlohmann-json are header-only and the same for every
# target; they are reached through a folder of their own, as /usr/include
# would bring the host's C headers in before wasi-libc's.
set(_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_host_headers})
foreach(_dir fast_float nlohmann)
  if(NOT EXISTS ${_host_headers}/${_dir})
    file(CREATE_LINK /usr/include/${_dir} ${_host_headers}/${_dir} SYMBOLIC)
  endif()
endforeach()
set(FAST_FLOAT_INCLUDE_DIR ${_host_headers} CACHE PATH "fast_float for the wasm32 build")
set(NLOHMANN_JSON_INCLUDE_DIR ${_host_headers} CACHE PATH "nlohmann-json for the wasm32 build")
