# Fails the build when the folders under src/ include each other in a circle of any length:
# every folder (core, ui/, shell/, widgets/, classwindow/, tools/, app/) includes the folders
# below it one way only. It also fails the build when
# - a report layout (the core halves of reports/, studentreports/, attendance/ and the
#   referral's discipline/) holds a const_cast, a reinterpret_cast, a std::bit_cast or a
#   C-style cast to a pointer or reference that is not const: a layout only reads its request;
# - a report kind's name, as its descriptor spells it (.name = QStringLiteral("...") or the
#   first argument of a ...Kind("...", ...) factory), is compared with a name, looked up by
#   Find or made the key of a table row of numbered choices ({"name", 2, ...}) anywhere but
#   in the descriptor's file: everything about a kind is said in its descriptor;
# - a core file names the subject in front (ClassRecords::m_pCurrentSubject or SubjectInFront)
#   or calculates it by the one-argument CalculateGrades(invalidate): a core operation works on
#   the subject its caller (a window, a tool's verb) hands it. The class keeps which subject it
#   shows in the records (model/ClassRecords.h, .cpp), the class document (document/CGDoc.cpp)
#   and its file's reader (document/ClassFileSerializer.cpp) alone.
# These rules read the sources' text, and a text rule misses what a macro, a line splice or a
# pointer to a member spells. What the core may read and call is checked on what its compiler
# read and made (cmake/CheckCoreReads.cmake); the field of the subject in front is private to
# its keepers, and its reading and the shorthand are defined for the programs only.
# Run with -DSRC=<folder of the sources>.
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(bad "")
set(folders "")
set(subjectKeepers model/ClassRecords.h model/ClassRecords.cpp document/CGDoc.cpp document/ClassFileSerializer.cpp)

# The names of the report kinds, each with the file of its descriptor.
set(kindNames "")
foreach(f IN LISTS sources)
  if(f MATCHES "(^|/)ui/")
    continue()
  endif()
  file(STRINGS "${SRC}/${f}" spelled REGEX "(\\.name = QStringLiteral\\(\"[a-z0-9-]+\"\\)|Kind(<[^>]*>)?\\(\"[a-z0-9-]+\",)")
  if(NOT spelled)
    continue()
  endif()
  file(STRINGS "${SRC}/${f}" descriptors REGEX "ReportKind")
  if(NOT descriptors)
    continue()
  endif()
  foreach(line IN LISTS spelled)
    string(REGEX MATCH "\"[a-z0-9-]+\"" name "${line}")
    string(REPLACE "\"" "" name "${name}")
    list(APPEND kindNames "${name}")
    set("descriptor_${name}" "${f}")
  endforeach()
endforeach()

foreach(f IN LISTS sources)
  get_filename_component(folder "${f}" DIRECTORY)
  list(APPEND folders "${folder}")
  file(READ "${SRC}/${f}" text)
  foreach(name IN LISTS kindNames)
    if(f STREQUAL "${descriptor_${name}}")
      continue()
    endif()
    if(text MATCHES "([Nn]ame *== *(QLatin1String|QStringLiteral)\\(\"${name}\"\\)|Find\\((QLatin1String|QStringLiteral)\\(\"${name}\"\\)|\\{ *\"${name}\", *-?[0-9])")
      list(APPEND bad "${f}: names the report kind \"${name}\" outside its descriptor (${descriptor_${name}})")
    endif()
  endforeach()
  file(STRINGS "${SRC}/${f}" includes REGEX "^#include \"[a-z/]+/[A-Za-z0-9_]+\\.h\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z/]+)/[A-Za-z0-9_]+\\.h\".*" "\\1" included "${line}")
    if(NOT included STREQUAL folder)
      list(APPEND "includes ${folder}" "${included}")
    endif()
  endforeach()
  if(NOT f MATCHES "(^|/)ui/" AND NOT f MATCHES "^(shell|widgets|classwindow|app|tools|program)/"
     AND NOT f IN_LIST subjectKeepers)
    # The code without its characters and strings (which may hold a // or a quote) and then
    # without its comments.
    string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)'" "''" code "${text}")
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" code "${code}")
    string(REGEX REPLACE "//[^\n]*" "" code "${code}")
    if(code MATCHES "(m_pCurrentSubject|SubjectInFront)")
      list(APPEND bad "${f}: names the subject in front (${CMAKE_MATCH_1}): a core operation takes the subject from its caller")
    endif()
    if(code MATCHES "(^|[^A-Za-z0-9_])CalculateGrades\\([^,()]+\\)")
      list(APPEND bad "${f}: calculates the subject in front (CalculateGrades(invalidate)): a core operation calculates the subject its caller hands it")
    endif()
  endif()
  set(layout FALSE)
  if(f MATCHES "^(reports|studentreports|attendance|discipline)/" AND NOT f MATCHES "(^|/)ui/")
    set(layout TRUE)
  endif()
  if(layout AND text MATCHES "const_cast")
    list(APPEND bad "${f}: a const_cast in a report layout, which only reads its request")
  endif()
  # A reinterpret_cast (through an integer, say) or a std::bit_cast makes a writable pointer of
  # a const one unseen by the compiler too.
  if(layout AND text MATCHES "(reinterpret_cast|bit_cast)")
    list(APPEND bad "${f}: a ${CMAKE_MATCH_1} in a report layout, which only reads its request")
  endif()
  # A C-style cast drops const as a const_cast does, and the compiler lets it: any type (a
  # record, the class, the program or another name for one of them) in parentheses, as a
  # pointer or reference that is not const, before what it casts (a declaration's unnamed
  # parameter, followed by const or the like, is none).
  if(layout)
    string(REGEX MATCHALL "\\( *[A-Za-z_][A-Za-z0-9_:]* *[*&]+ *(const *)?\\) *[A-Za-z_(*&][A-Za-z0-9_]*"
      casts "${text}")
    foreach(cast IN LISTS casts)
      if(NOT cast MATCHES "\\) *(const|override|noexcept|final)$")
        list(APPEND bad "${f}: a C-style cast ${cast} to a pointer or reference that is not const in a report layout, which only reads its request")
        break()
      endif()
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)

# Peels off, again and again, every folder that includes no folder still left: what is left
# at the end lies on a circle or leads into one.
set(left ${folders})
set(peeled TRUE)
while(peeled)
  set(peeled FALSE)
  set(stillLeft "")
  foreach(folder IN LISTS left)
    set(includesLeft FALSE)
    foreach(to IN LISTS "includes ${folder}")
      if(to IN_LIST left)
        set(includesLeft TRUE)
        break()
      endif()
    endforeach()
    if(includesLeft)
      list(APPEND stillLeft "${folder}")
    else()
      set(peeled TRUE)
    endif()
  endforeach()
  set(left ${stillLeft})
endwhile()

# Names one circle: from a folder that is left, follows includes among the folders left
# until a folder comes round again.
if(left)
  list(GET left 0 at)
  set(path "")
  while(NOT at IN_LIST path)
    list(APPEND path "${at}")
    foreach(to IN LISTS "includes ${at}")
      if(to IN_LIST left)
        set(at "${to}")
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path "${at}" start)
  list(SUBLIST path ${start} -1 circle)
  list(APPEND circle "${at}")
  string(REPLACE ";" "/ > " circle "${circle}")
  list(APPEND bad "folders include each other in a circle: ${circle}/")
endif()

if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "The sources break their rules (no folders including each other, directly or round a circle; no const_cast, reinterpret_cast, bit_cast or C-style cast to a writable pointer or reference in a layout; a report kind named only in its descriptor; the subject in front only where the class keeps it):\n${bad}")
endif()
