# The include order of src/: each folder includes only itself and the folders listed before
# it. A folder that is not listed (platform/, the engine) must include no listed one, and a
# listed folder may include the engine. Configure fails at the first such include, naming the
# file, the line and both folders.
#
# Included by the build, which calls pellora_check_layers; also run as a script:
#   cmake -DROOT=<folder holding the folders> -DLAYERS=<a,b,c> -P CheckLayers.cmake
function(pellora_check_layers root layers)
  set(violations "")
  file(GLOB folders RELATIVE "${root}" "${root}/*")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY "${root}/${folder}")
      continue()
    endif()
    list(FIND layers "${folder}" rank)
    file(GLOB_RECURSE files "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
    foreach(file IN LISTS files)
      # Split by hand: file(STRINGS) makes one item of the lines between a [ and a ], which would
      # miss the includes among them and misnumber the rest. Only include lines matter here, so
      # the characters a list treats as its own are taken out first.
      file(READ "${file}" text)
      string(REGEX REPLACE "[][;\\]" "_" text "${text}")
      string(REPLACE "\n" ";" lines "${text}")
      set(number 0)
      foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/")
          continue()
        endif()
        set(included "${CMAKE_MATCH_1}")
        list(FIND layers "${included}" included_rank)
        if(included_rank EQUAL -1 OR included STREQUAL folder)
          continue()
        endif()
        # The engine (rank -1) sits below every game folder.
        if(included_rank GREATER rank)
          file(RELATIVE_PATH shown "${root}" "${file}")
          string(APPEND violations "\n  ${shown}:${number}: ${folder}/ includes ${included}/, which lies above it")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(violations)
    string(REPLACE ";" " -> " order "${layers}")
    message(FATAL_ERROR "Includes against the folder order (lowest first: platform -> ${order}):${violations}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" layers "${LAYERS}")
  pellora_check_layers("${ROOT}" "${layers}")
endif()
