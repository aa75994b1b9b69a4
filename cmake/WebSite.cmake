# Run after the web build links: puts the page, its manifest and its icons beside the build,
# and writes the service worker with a cache named for the build's content, so that a new
# build replaces the cached one whole and an old page never mixes with new code.
#   cmake -DPAGE=<web folder> -DRESOURCES=<baked resources> -DSITE=<site folder> -P WebSite.cmake
foreach(file index.html manifest.webmanifest)
  configure_file("${PAGE}/${file}" "${SITE}/${file}" COPYONLY)
endforeach()
file(GLOB icons "${RESOURCES}/Icons/*.png")
if(NOT icons)
  message(FATAL_ERROR "No icons in ${RESOURCES}/Icons: rebuild the native resources")
endif()
file(COPY ${icons} DESTINATION "${SITE}/icons")

set(hashed "")
foreach(file index.html manifest.webmanifest pellora.js pellora.wasm pellora.data)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND hashed "${digest}")
endforeach()
string(SHA256 version "${hashed}")
string(SUBSTRING "${version}" 0 16 PELLORA_BUILD_VERSION)
configure_file("${PAGE}/service_worker.js" "${SITE}/service_worker.js" @ONLY)

# What a player downloads, as a server sends it: each file gzipped at level 9.
find_program(GZIP gzip REQUIRED)
set(total 0)
set(sizes "")
foreach(file pellora.js pellora.wasm pellora.data)
  execute_process(COMMAND "${GZIP}" -9c "${SITE}/${file}" OUTPUT_FILE "${SITE}/${file}.gz" COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE "${SITE}/${file}.gz" packed)
  file(REMOVE "${SITE}/${file}.gz")
  math(EXPR total "${total} + ${packed}")
  string(APPEND sizes " ${file} ${packed},")
endforeach()
message(STATUS "Web bundle, gzip -9:${sizes} total ${total} bytes")
