# For the Windows cross build: the header-only libraries come from the build
# machine's Debian packages, seen through a folder that holds just them (the
# machine's /usr/include also holds glibc's headers, which the cross compiler
# must not see), and GoogleTest is built from Debian's sources with the cross
# compiler.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir CLI nlohmann fast_float)
  if(NOT EXISTS ${host_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_headers})
set(FAST_FLOAT_INCLUDE_DIR ${host_headers} CACHE PATH "fast_float headers" FORCE)
set(NLOHMANN_JSON_INCLUDE_DIR ${host_headers} CACHE PATH "nlohmann-json headers" FORCE)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
