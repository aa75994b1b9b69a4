# The game, one library per folder of src/, lowest first. Each links the one below it and so
# everything below; none links upward, and cmake/CheckLayers.cmake fails the configure on an
# include against this order. docs/architecture.md says why the order is this one. src/app is
# the executable's, at the top; pellora_game is the whole game for whoever links it.
set(PELLORA_GAME_LAYERS analytics ads feedback board progress level ui scenes)

include(cmake/CheckLayers.cmake)
pellora_check_layers("${PROJECT_SOURCE_DIR}/src" "${PELLORA_GAME_LAYERS};app")

set(below pellora_platform)
foreach(layer IN LISTS PELLORA_GAME_LAYERS)
  file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS src/${layer}/*.cpp)
  # The browser's levels were checked when they were baked; it takes the stand-in that trusts them.
  if(EMSCRIPTEN)
    list(FILTER layer_sources EXCLUDE REGEX "/src/level/level_validator\\.cpp$")
  else()
    list(FILTER layer_sources EXCLUDE REGEX "/src/level/web/")
  endif()
  add_library(pellora_${layer} STATIC ${layer_sources})
  target_link_libraries(pellora_${layer} PUBLIC ${below})
  pellora_warnings(pellora_${layer})
  set(below pellora_${layer})
endforeach()
# The level's rules model tells a board that can no longer be won.
target_link_libraries(pellora_level PUBLIC pellora_levels_model)

add_library(pellora_game INTERFACE)
target_link_libraries(pellora_game INTERFACE pellora_scenes)
