# Plants core sources that include a window-side header or a header of a GUI module, spelled
# every way a text match misses (in a tree whose path holds a space, through a symbolic link
# too), and shows each refused: either the core's compiler cannot find it on the core's
# include path, or what the compiler read (its dependency record) fails the check of what the
# core read. The same spellings with Qt's root include folder on the path, as the core had it,
# compile and the check refuses them. A planted call of the program's global state, and a
# reading of the subject in front however spelled, is refused by the compiler or from the
# object it made. Core headers, and a subject handed in, pass.
# Run with -DCHECK=<cmake/CheckCoreReads.cmake> -DSRC=<the sources> -DCXX=<the compiler>
# -DINCLUDE_DIRS=<the core's include directories, separated by |> -DDEFINES=<the core's
# definitions, separated by |> -DMODULES=<the Qt modules the core links> -DQT_ROOT=<Qt's root
# include folder> -DNM=<nm> -DWORK=<an empty scratch folder>.
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" includeDirs "${INCLUDE_DIRS}")
string(REPLACE "|" ";" defines "${DEFINES}")
set(flags -std=c++20)
foreach(define IN LISTS defines)
  list(APPEND flags "-D${define}")
endforeach()
set(failures "")
file(REMOVE_RECURSE "${WORK}")

# plant(CASE TEXT [PATH TEXT ...]): a core source Planted.cpp under net/mail/ holding TEXT,
# and beside it each further file PATH (relative to the tree) holding its TEXT.
function(plant case text)
  file(WRITE "${WORK}/${case}/net/mail/Planted.cpp" "${text}\n")
  while(ARGN)
    list(POP_FRONT ARGN path content)
    file(WRITE "${WORK}/${case}/${path}" "${content}\n")
  endwhile()
endfunction()

# expect(CASE HOW [REGEX] [ROOT] [OWN_TREE] [OBJECT]): compiles CASE's Planted.cpp with the
# core's flags (and Qt's root folder on the path with ROOT) and runs the check on what it
# read. With OWN_TREE the case's folder is the tree of sources, checked and on the path alone;
# with OBJECT the compiler makes the object and the check reads its symbols too. HOW is
# - COMPILER: the compiler cannot read it, with an error matching REGEX;
# - CHECK: it compiles and the check refuses it with a message matching REGEX;
# - PASS: it compiles and the check passes it.
function(expect case how)
  cmake_parse_arguments(PARSE_ARGV 2 arg "ROOT;OWN_TREE;OBJECT" "" "")
  set(regex "${arg_UNPARSED_ARGUMENTS}")
  set(tree "${WORK}/${case}")
  set(caseFlags ${flags} "-I${tree}")
  set(checked "${SRC}")
  set(caseIncludeDirs "${INCLUDE_DIRS}")
  if(arg_OWN_TREE)
    set(checked "${tree}")
    set(caseIncludeDirs "${tree}")
  else()
    foreach(dir IN LISTS includeDirs)
      list(APPEND caseFlags "-I${dir}")
    endforeach()
  endif()
  if(arg_ROOT)
    list(APPEND caseFlags "-I${QT_ROOT}")
  endif()
  # Only a case that calls what the programs define needs an object made; the others are
  # read only.
  set(object "${tree}/Planted.cpp.o")
  set(make -E)
  set(library "")
  if(arg_OBJECT)
    set(make -c)
    set(library "-DLIBRARY=${object}")
  endif()
  execute_process(COMMAND "${CXX}" ${caseFlags} ${make} -MD -MT "${object}" -MF "${tree}/Planted.cpp.o.read"
      -o "${object}" "${tree}/net/mail/Planted.cpp"
    RESULT_VARIABLE compiled OUTPUT_QUIET ERROR_VARIABLE compilerOutput)
  string(REPLACE " " "[ \n]+" regex "${regex}")
  if(how STREQUAL "COMPILER")
    if(compiled EQUAL 0)
      list(APPEND failures "${case}: the core's compiler read it")
    elseif(regex AND NOT compilerOutput MATCHES "${regex}")
      list(APPEND failures "${case}: expected a compiler error matching '${regex}', got:\n${compilerOutput}")
    endif()
    set(failures ${failures} PARENT_SCOPE)
    return()
  endif()
  if(NOT compiled EQUAL 0)
    list(APPEND failures "${case}: did not compile:\n${compilerOutput}")
    set(failures ${failures} PARENT_SCOPE)
    return()
  endif()
  file(WRITE "${tree}/records.txt" "${tree}/Planted.cpp.o.read\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSRC=${checked}" "-DRECORDS=${tree}/records.txt"
      "-DMODULES=${MODULES}" "-DINCLUDE_DIRS=${caseIncludeDirs}" ${library} "-DNM=${NM}" -P "${CHECK}"
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
  if(how STREQUAL "PASS" AND NOT result EQUAL 0)
    list(APPEND failures "${case}: refused a sound source:\n${output}")
  elseif(how STREQUAL "CHECK" AND (result EQUAL 0 OR NOT output MATCHES "${regex}"))
    list(APPEND failures "${case}: expected a refusal matching '${regex}', got (${result}):\n${output}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# A header of the window side, reached through .., through a header of the core or through
# a fragment that is neither a header nor a source.
plant(up-and-over "#include \"net/../shell/MessageBoxPrompt.h\"")
expect(up-and-over CHECK "Planted.cpp read shell/MessageBoxPrompt.h, a header of the window side")
plant(up-twice "#include \"net/mail/../../widgets/PlainText.h\"")
expect(up-twice CHECK "read widgets/PlainText.h, a header of the window side")
plant(fragment "#include \"net/mail/Planted.inc\"" net/mail/Planted.inc "#include \"shell/MessageBoxPrompt.h\"")
expect(fragment CHECK "read shell/MessageBoxPrompt.h")
plant(through-a-header "#include \"net/mail/Planted.h\"" net/mail/Planted.h "#include \"classwindow/ClassFeatures.h\"")
expect(through-a-header CHECK "read classwindow/ClassFeatures.h")
plant(feature-ui "#include <grid/ui/ClassCommandRules.h>")
expect(feature-ui CHECK "read grid/ui/ClassCommandRules.h")

# A header of a GUI module: the core's include path holds none, however it is spelled; with
# Qt's root on the path, what was read names the module.
set(spellings "<QtCore/../QtGui/QPainter>" "<./QtGui/QPainter>" "<QtOpenGLWidgets/QOpenGLWidget>"
  "<QWidget>" "<QtGui/QPen>" "\"QPainter\"")
foreach(spelling IN LISTS spellings)
  string(MAKE_C_IDENTIFIER "${spelling}" case)
  plant(gui-${case} "#include ${spelling}")
  expect(gui-${case} COMPILER)
endforeach()
foreach(spelling "<QtCore/../QtGui/QPainter>|QtGui" "<./QtGui/QPainter>|QtGui"
    "<QtOpenGLWidgets/QOpenGLWidget>|QtOpenGLWidgets" "<QtPrintSupport/QPrinter>|QtPrintSupport")
  string(REPLACE "|" ";" parts "${spelling}")
  list(GET parts 0 header)
  list(GET parts 1 module)
  string(MAKE_C_IDENTIFIER "${header}" case)
  plant(gui-from-root-${case} "#define HEADER ${header}\n#include HEADER")
  expect(gui-from-root-${case} CHECK "Planted.cpp read [^ ]*/${module}/[^ ]*, a header of ${module}, a module the core does not link" ROOT)
endforeach()

# Qt's root on the core's include path reaches every module.
file(WRITE "${WORK}/root-on-path/records.txt" "")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DSRC=${SRC}" "-DRECORDS=${WORK}/root-on-path/records.txt"
    "-DMODULES=${MODULES}" "-DINCLUDE_DIRS=${INCLUDE_DIRS}|${QT_ROOT}" -P "${CHECK}"
  RESULT_VARIABLE result ERROR_VARIABLE output)
string(REPLACE "\n" " " output "${output}")
if(result EQUAL 0 OR NOT output MATCHES "include directory ${QT_ROOT} reaches QtGui")
  list(APPEND failures "root-on-path: expected a refusal of Qt's root folder, got (${result}): ${output}")
endif()

# A call of the program's global state, however it is spelled, is in the object.
plant(global "#include \"platform/AppState.h\"\n#define STATE AppState::\nbool Excused() { return STATE Global ().excuseMissingAssignments; }")
expect(global CHECK "Planted.cpp.o calls or defines AppState::Global\\(\\)" OBJECT)

# Wherever the sources lie (a folder whose name holds a space, brackets and a plus) and
# however a window-side header is reached (a symbolic link in a core folder, to the header
# or to its folder), it is refused; a core header there passes.
set(tree "My Projects (v2+)")
set(windowSide shell/MessageBoxPrompt.h "#pragma once" widgets/PlainText.h "#pragma once")
plant("${tree}/window" "#include \"shell/MessageBoxPrompt.h\"" ${windowSide})
expect("${tree}/window" CHECK "Planted.cpp read shell/MessageBoxPrompt.h, a header of the window side" OWN_TREE)
plant("${tree}/core" "#include \"model/Records.h\"" model/Records.h "#pragma once")
expect("${tree}/core" PASS OWN_TREE)
plant("${tree}/linked-header" "#include \"net/mail/Prompt.h\"" ${windowSide})
file(CREATE_LINK "${WORK}/${tree}/linked-header/shell/MessageBoxPrompt.h"
  "${WORK}/${tree}/linked-header/net/mail/Prompt.h" SYMBOLIC)
expect("${tree}/linked-header" CHECK "Planted.cpp read shell/MessageBoxPrompt.h, a header of the window side" OWN_TREE)
plant("${tree}/linked-folder" "#include \"net/text/PlainText.h\"" ${windowSide})
file(CREATE_LINK ../widgets "${WORK}/${tree}/linked-folder/net/text" SYMBOLIC)
expect("${tree}/linked-folder" CHECK "Planted.cpp read widgets/PlainText.h, a header of the window side" OWN_TREE)

# Which subject a class shows in front is the window's and the tool's verbs' to read: a core
# source that reads it, or calculates it by the one-argument shorthand, is refused however
# it is spelled, by the compiler (the field is private to the class and its keepers) or from
# the object (the reading and the shorthand are defined for the programs only).
set(records "#include \"model/ClassRecords.h\"\nstruct Options { bool invalidate; };\n")
set(onlyForPrograms "Planted.cpp.o calls or defines ClassRecords::")
plant(shorthand-negated "${records}void Calc(ClassRecords& doc, bool stale) { doc.CalculateGrades(!stale); }")
expect(shorthand-negated CHECK "${onlyForPrograms}CalculateGrades\\(bool\\)" OBJECT)
plant(shorthand-member "${records}void Calc(ClassRecords& doc, const Options& o) { doc.CalculateGrades(o.invalidate); }")
expect(shorthand-member CHECK "${onlyForPrograms}CalculateGrades\\(bool\\)" OBJECT)
plant(shorthand-pointer "${records}void Calc(ClassRecords& doc)\n{\n    void (ClassRecords::*calc)(bool) = &ClassRecords::CalculateGrades;\n    (doc.*calc)(true);\n}")
expect(shorthand-pointer CHECK "${onlyForPrograms}CalculateGrades\\(bool\\)" OBJECT)
plant(field-after-a-url "${records}CGBSubject* Shown(ClassRecords& doc) { const char* url = \"http://x\"; return url ? doc.m_pCurrentSubject : nullptr; }")
expect(field-after-a-url COMPILER "private" OBJECT)
plant(field-pasted "${records}#define PASTE(a, b) a##b\nCGBSubject* Shown(ClassRecords& doc) { return doc.PASTE(m_pCurrent, Subject); }")
expect(field-pasted COMPILER "private" OBJECT)
plant(field-spliced "${records}CGBSubject*& Shown(ClassRecords& doc) { return doc.m_pCurrent\\\nSubject; }")
expect(field-spliced COMPILER "private" OBJECT)
plant(field-member-pointer "${records}auto shown = &ClassRecords::m_pCurrent\\\nSubject;")
expect(field-member-pointer COMPILER "private" OBJECT)
plant(reading-in-front "${records}CGBSubject* Shown(const ClassRecords& doc) { return doc.SubjectInFront(); }")
expect(reading-in-front CHECK "${onlyForPrograms}SubjectInFront\\(\\) const" OBJECT)
plant(reading-defined "${records}CGBSubject* ClassRecords::SubjectInFront() const { return m_pCurrentSubject; }")
expect(reading-defined CHECK "${onlyForPrograms}SubjectInFront\\(\\) const" OBJECT)
plant(subject-handed "${records}void Calc(ClassRecords& doc, CGBSubject& subject)\n{\n    doc.ShowSubject(subject);\n    doc.CalculateGrades(&subject, true);\n}")
expect(subject-handed PASS OBJECT)

# What the core may read and call.
plant(core-headers "#include <QString>\n#include <QtCore/QDate>\n#include <QJsonObject>\n#include <QtEndian>
#include <algorithm>\n#include \"net/mail/Planted.h\"\n#include \"model/../platform/AppState.h\"
#include <qt6keychain/keychain.h>\nbool Excused(const AppState& state) { return state.excuseMissingAssignments; }"
  net/mail/Planted.h "#include \"model/ClassRecords.h\"")
expect(core-headers PASS)

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
