# Plants small source trees and runs the include check on each: a circle of folders of any
# length, among core or window-side folders, and a GUI header in the core fail it; folders
# that include each other one way only pass.
# Run with -DCHECK=<the check script> -DWORK=<an empty scratch folder>.

# plant(CASE "path|included path" ...): writes a tree whose each file includes the one named
# after its bar ("<QWidget>" as is, any other name in quotes; none when there is no bar).
function(plant case)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    set(text "#pragma once\n")
    list(LENGTH parts count)
    if(count GREATER 1)
      list(GET parts 1 included)
      if(included MATCHES "^<")
        string(APPEND text "#include ${included}\n")
      else()
        string(APPEND text "#include \"${included}\"\n")
      endif()
    endif()
    file(WRITE "${WORK}/${case}/${path}" "${text}")
  endforeach()
endfunction()

# expect(CASE REGEX): the check fails on CASE with a message matching REGEX (its spaces match
# wherever CMake wraps the message); an empty REGEX means it passes.
set(failures "")
function(expect case regex)
  string(REPLACE " " "[ \n]+" regex "${regex}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSRC=${WORK}/${case}" -P "${CHECK}"
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
  if(regex STREQUAL "" AND NOT result EQUAL 0)
    list(APPEND failures "${case}: refused a sound tree:\n${output}")
  elseif(NOT regex STREQUAL "" AND (result EQUAL 0 OR NOT output MATCHES "${regex}"))
    list(APPEND failures "${case}: expected a refusal matching '${regex}', got (${result}):\n${output}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")

plant(circle-of-three "a/A.h|b/B.h" "b/B.h|c/C.h" "c/C.h|a/A.h")
expect(circle-of-three "circle: a/ > b/ > c/ > a/")

plant(window-circle "shell/S.h|widgets/W.h" "widgets/W.h|classwindow/C.h"
  "classwindow/C.h|shell/S.h" "model/M.h")
expect(window-circle "circle: classwindow/ > shell/ > widgets/ > classwindow/")

plant(circle-beyond-a-chain "a/A.h|b/B.h" "b/B.h|c/C.h" "c/C.h|d/D.h" "d/D.h|c/C.h")
expect(circle-beyond-a-chain "circle: c/ > d/ > c/")

plant(gui-in-core "model/M.h|<QWidget>")
expect(gui-in-core "model/M.h: #include <QWidget>")

plant(layers "reports/ui/P.h|reports/R.h" "reports/R.h|model/M.h" "model/M.h"
  "classwindow/C.h|reports/ui/P.h" "shell/S.h|widgets/W.h" "widgets/W.h|<QWidget>"
  "reports/ui/Q.h|<QWidget>")
expect(layers "")

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
