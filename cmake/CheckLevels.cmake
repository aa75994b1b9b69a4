# Run after the resources are baked: loads every shipped level as the game loads it and stops
# the build on one the game would refuse. The browser build packs these resources and leaves the
# level validator out, so this is where its levels are checked. Quiet unless a level fails.
#   cmake -DLEVEL_TOOL=<pellora-levels> -DRESOURCES=<baked resources> -DSTAMP=<file> -P CheckLevels.cmake
execute_process(COMMAND "${LEVEL_TOOL}" validate --resources "${RESOURCES}"
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${STAMP}")
  string(REGEX REPLACE "Level_[0-9]+: valid\n" "" report "${report}")
  message(FATAL_ERROR "A shipped level is broken (${RESOURCES}/Levels):\n${report}")
endif()
file(TOUCH "${STAMP}")
