# The build's level check: the shipped levels pass and leave the stamp the web build asks for;
# one level the game would refuse fails it, named with the reason, and leaves no stamp.
#   cmake -DLEVEL_TOOL=<pellora-levels> -DRESOURCES=<baked resources> -DCHECK=<CheckLevels.cmake>
#         -DWORK=<scratch folder> -P check_levels_test.cmake
function(check_levels folder result output)
  file(REMOVE "${WORK}/stamp")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DLEVEL_TOOL=${LEVEL_TOOL}" "-DRESOURCES=${folder}"
                          "-DSTAMP=${WORK}/stamp" -P "${CHECK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${printed}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

check_levels("${RESOURCES}" status printed)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/stamp")
  message(FATAL_ERROR "the shipped levels failed the check:\n${printed}")
endif()

file(COPY "${RESOURCES}/" DESTINATION "${WORK}/resources")
file(WRITE "${WORK}/resources/Levels/Level_3.json" [=[
{"components": [{"type": "Level", "hintDir": ["Up"]}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]}]}
]=])
check_levels("${WORK}/resources" status printed)
if(status EQUAL 0)
  message(FATAL_ERROR "a level without holes passed the check")
endif()
if(NOT printed MATCHES "Cannot load level 3: Levels/Level_3.json: holes")
  message(FATAL_ERROR "the check's failure does not name the level and its fault:\n${printed}")
endif()
if(printed MATCHES "valid")
  message(FATAL_ERROR "the check's failure lists the levels that passed too:\n${printed}")
endif()
if(EXISTS "${WORK}/stamp")
  message(FATAL_ERROR "a failed check left the stamp the web build trusts")
endif()
file(REMOVE_RECURSE "${WORK}")
