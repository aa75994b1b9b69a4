# The game for a browser page: the engine with its GL backend for WebGL2 and the web host,
# linked into site/ beside the page, its manifest and its service worker.
#
# The baker cannot run as WebAssembly, so the resources come baked by a native build (the
# release preset's by default, which scripts/test builds first) and are packed into
# pellora.data, which the page loads before the game starts.
set(PELLORA_WEB_RESOURCES "${PROJECT_SOURCE_DIR}/build/release/resources"
    CACHE PATH "The baked resource folder of a native build, packed into the web build")
if(NOT EXISTS "${PELLORA_WEB_RESOURCES}/Levels/Level_1.json")
  message(FATAL_ERROR "No baked resources in ${PELLORA_WEB_RESOURCES}: build the release preset first "
                      "(cmake --preset release && cmake --build --preset release), or set PELLORA_WEB_RESOURCES")
endif()

# The page has no level validator: the native build checked every level it baked and leaves
# this stamp beside them only when all of them load (cmake/CheckLevels.cmake).
set(PELLORA_LEVELS_CHECKED "${PELLORA_WEB_RESOURCES}/../levels-checked.stamp")
if(NOT EXISTS "${PELLORA_LEVELS_CHECKED}")
  message(FATAL_ERROR "The levels in ${PELLORA_WEB_RESOURCES} were not checked: build the native preset that baked "
                      "them (cmake --build --preset release) until it passes")
endif()

set(PELLORA_SITE_DIR "${CMAKE_BINARY_DIR}/site")
file(GLOB WEB_MAIN_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
file(GLOB_RECURSE WEB_HOST_SOURCES CONFIGURE_DEPENDS src/platform/render/gl/*.cpp src/platform/host/web/*.cpp)
add_executable(pellora ${WEB_MAIN_SOURCES} ${WEB_HOST_SOURCES})
target_link_libraries(pellora PRIVATE pellora_game)
pellora_warnings(pellora)
set_target_properties(pellora PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PELLORA_SITE_DIR}"
  # Debian's emscripten optimises the JS with node, which finds Debian's acorn only so.
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")

# The icons are the page's, not the game's: they go beside it, not into the package. Nor do the
# ad test scenes, which only the desktop's --scene opens.
file(GLOB_RECURSE WEB_PACKED_RESOURCES CONFIGURE_DEPENDS "${PELLORA_WEB_RESOURCES}/*")
set_property(TARGET pellora APPEND PROPERTY LINK_DEPENDS ${WEB_PACKED_RESOURCES} "${PELLORA_LEVELS_CHECKED}")
target_link_options(pellora PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMALLOC=emmalloc
  -sTEXTDECODER=2
  -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "--preload-file=${PELLORA_WEB_RESOURCES}@/resources"
  "--exclude-file=${PELLORA_WEB_RESOURCES}/Icons/*"
  "--exclude-file=${PELLORA_WEB_RESOURCES}/Scenes/AdTest.json"
  "--exclude-file=${PELLORA_WEB_RESOURCES}/Scenes/MediationTest.json")

file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS web/*)
file(GLOB WEB_ICONS CONFIGURE_DEPENDS "${PELLORA_WEB_RESOURCES}/Icons/*")
add_custom_command(
  OUTPUT "${PELLORA_SITE_DIR}/service_worker.js"
  COMMAND ${CMAKE_COMMAND} "-DPAGE=${PROJECT_SOURCE_DIR}/web" "-DRESOURCES=${PELLORA_WEB_RESOURCES}"
          "-DSITE=${PELLORA_SITE_DIR}" -P "${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake"
  DEPENDS pellora ${WEB_PAGE_SOURCES} ${WEB_ICONS} "${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake"
  COMMENT "Writing the page and its service worker")
add_custom_target(pellora_site ALL DEPENDS "${PELLORA_SITE_DIR}/service_worker.js")

# Programs of the same game code run under node by tests/web/run; node reads the resource
# folder straight from the disk.
function(pellora_node_program name)
  add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE pellora_game)
  pellora_warnings(${name})
  target_link_options(${name} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  set_target_properties(${name} PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
endfunction()

# The hint replay's hashes, compared with the stored ones that the native suite checks too
# (docs/determinism.md).
pellora_node_program(pellora_replay_hash tests/web/hint_replay_hash.cpp
  tools/levels/replay_hash.cpp tools/levels/replay.cpp tools/levels/level_rig.cpp tools/levels/board_key.cpp)

# What the lost-board notice adds to a level's load.
pellora_node_program(pellora_lost_boards_timing tests/web/lost_boards_timing.cpp
  tools/levels/level_rig.cpp tools/levels/board_key.cpp)
