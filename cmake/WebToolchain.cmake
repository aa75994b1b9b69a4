# What the browser build needs around Debian's emscripten (clang 14, libc++ 14).
#
# The header-only libraries the engine uses come from Debian's packages. Their folder
# /usr/include cannot be searched whole: its C library headers would shadow emscripten's own,
# so only these libraries' folders are linked into one of the build's.
set(PELLORA_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${PELLORA_WEB_HEADERS}")
foreach(library nlohmann stb)
  if(NOT IS_DIRECTORY "/usr/include/${library}")
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK "/usr/include/${library}" "${PELLORA_WEB_HEADERS}/${library}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${PELLORA_WEB_HEADERS}")

# libc++ 14 has coroutines only as <experimental/coroutine>, which clang 14 calls deprecated,
# and lacks a few newer library functions, which a header of ours supplies.
add_compile_options(-Wno-deprecated-experimental-coroutine
                    -include "${PROJECT_SOURCE_DIR}/src/platform/host/web/libcxx14_compat.h")
