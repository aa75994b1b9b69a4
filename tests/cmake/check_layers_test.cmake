# The include-order check: a tree that keeps the order passes; each include against it fails
# the check, which names the file, the line and both folders.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake
function(check_tree root result output)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" "-DLAYERS=low,high" -P "${CHECK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${printed}" PARENT_SCOPE)
endfunction()

# Lowest first: the engine, low, high. Includes of other trees (tools/, the standard library)
# are none of its business.
function(write_good_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/platform/core/event.h" "#include \"platform/core/ref.h\"\n#include <vector>\n")
  file(WRITE "${root}/low/ball.h" "#include \"platform/core/event.h\"\n")
  file(WRITE "${root}/low/ball.cpp" "#include \"low/ball.h\"\n\n  #  include \"platform/core/ref.h\"\n")
  file(WRITE "${root}/high/level.cpp" "#include \"high/level.h\"\n#include \"low/ball.h\"\n#include \"tools/levels/solution.h\"\n")
endfunction()

file(REMOVE_RECURSE "${WORK}")
write_good_tree("${WORK}/good")
check_tree("${WORK}/good" status printed)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a tree in order failed the check:\n${printed}")
endif()

# file written into a good tree | its text | what the failure must say
set(cases
  "low/hole.cpp|#include \"low/ball.h\"\\n#include \"high/level.h\"\\n|low/hole.cpp:2: low/ includes high/"
  "low/deep/look.h|// a comment\\n#include \"high/panel.h\"\\n|low/deep/look.h:2: low/ includes high/"
  "platform/scene/engine.cpp|#include \"low/ball.h\"\\n|platform/scene/engine.cpp:1: platform/ includes low/"
  "platform/ui/text.h|\\n\\n  # include \"high/level.h\"\\n|platform/ui/text.h:3: platform/ includes high/")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 text)
  list(GET fields 2 expected)
  string(REPLACE "\\n" "\n" text "${text}")
  write_good_tree("${WORK}/bad")
  file(WRITE "${WORK}/bad/${file}" "${text}")
  check_tree("${WORK}/bad" status printed)
  if(status EQUAL 0)
    message(FATAL_ERROR "${file} includes against the order and passed the check")
  endif()
  string(FIND "${printed}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the check's failure does not say \"${expected}\":\n${printed}")
  endif()
endforeach()

# A [ opens a group to CMake's lists: the includes after it are still read, and numbered.
write_good_tree("${WORK}/bad")
file(WRITE "${WORK}/bad/low/table.h" "int sizes[] = {\n  1, 2};\n#include \"high/level.h\"\n// ]\n#include \"high/panel.h\"\n")
check_tree("${WORK}/bad" status printed)
foreach(expected "low/table.h:3: low/ includes high/" "low/table.h:5: low/ includes high/")
  string(FIND "${printed}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the check's failure does not say \"${expected}\":\n${printed}")
  endif()
endforeach()
