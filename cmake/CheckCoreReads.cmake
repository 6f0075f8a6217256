# Fails the build when the headless core read what it must not, by what the compiler read
# and made rather than by how a source spells it:
# - the dependency record of a core object (what the compiler read to make it) lists a
#   header of the window side (anything under a ui/ folder, shell/, widgets/, classwindow/
#   or app/) or of a Qt module the core does not link, however the include was spelled
#   (through .., through a header or an included fragment, from Qt's root, through a
#   symbolic link), wherever the sources lie (a path with spaces or brackets in it);
# - an include directory of the core holds, or is, the folder of a Qt module the core does
#   not link;
# - the core's library calls or defines what only the programs define: the program's global
#   state, AppState::Global() (the core reads the program it is handed), or the subject a
#   class shows in front, ClassRecords::SubjectInFront() and the shorthand
#   ClassRecords::CalculateGrades(bool) (a core operation works on the subject its caller
#   hands it).
# Run with
#   -DSRC=<folder of the sources>
#   -DRECORDS=<file naming the dependency records to read, one a line>
#   -DMODULES=<the Qt modules the core links, as Core|DBus>
#   [-DINCLUDE_DIRS=<the core's include directories, separated by |>]
#   [-DLIBRARY=<the core's library> -DNM=<nm>]
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
foreach(var SRC RECORDS MODULES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Run with -D${var}=...; see the head of this script")
  endif()
endforeach()
string(REPLACE "|" ";" modules "${MODULES}")
string(REPLACE "|" ";" includeDirs "${INCLUDE_DIRS}")
cmake_path(NORMAL_PATH SRC)
string(REGEX REPLACE "/$" "" src "${SRC}")
file(REAL_PATH "${src}" realSrc)
# The sources' folders as patterns: a path may hold what a pattern reads as an operator.
set(srcPatterns "")
foreach(folder IN ITEMS "${src}" "${realSrc}")
  string(REGEX REPLACE "([][.*+?^$|()\\])" "\\\\\\1" pattern "${folder}")
  list(APPEND srcPatterns "${pattern}")
endforeach()
list(JOIN srcPatterns "|" srcPatterns)
set(bad "")

# Why PATH may not be read by the core, or nothing when it may: as the compiler named it and
# as it lies once every symbolic link on it is followed.
function(refusal path out)
  cmake_path(NORMAL_PATH path)
  file(REAL_PATH "${path}" resolved)
  foreach(form IN ITEMS "${path}" "${resolved}")
    set(relative "")
    foreach(folder IN ITEMS "${src}" "${realSrc}")
      string(LENGTH "${folder}/" length)
      string(SUBSTRING "${form}" 0 ${length} head)
      if(head STREQUAL "${folder}/")
        string(SUBSTRING "${form}" ${length} -1 relative)
        break()
      endif()
    endforeach()
    if(NOT relative STREQUAL "")
      if(relative MATCHES "(^|/)ui/" OR relative MATCHES "^(shell|widgets|classwindow|app)/")
        set(${out} "${relative}, a header of the window side" PARENT_SCOPE)
        return()
      endif()
    elseif(form MATCHES "(^|/)Qt([A-Za-z0-9]+)/" AND NOT CMAKE_MATCH_2 IN_LIST modules)
      set(${out} "${form}, a header of Qt${CMAKE_MATCH_2}, a module the core does not link" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(STRINGS "${RECORDS}" records)
foreach(record IN LISTS records)
  if(NOT EXISTS "${record}")
    list(APPEND bad "${record}: missing; the object it records was made without it (rebuild the core)")
    continue()
  endif()
  file(READ "${record}" text)
  # A make rule: "object: source header ... \" over lines; the object's name ends in a colon.
  # A space in a path is written "\ ", a # "\#" and a $ "$$".
  string(REGEX REPLACE "\\\\\r?\n" " " text "${text}")
  string(REGEX MATCHALL "([^ \t\r\n\\\\]|\\\\[^\r\n])+" paths "${text}")
  list(TRANSFORM paths REPLACE "\\\\([ #])" "\\1")
  list(TRANSFORM paths REPLACE "\\$\\$" "$")
  list(FILTER paths EXCLUDE REGEX ":$")
  list(REMOVE_DUPLICATES paths)
  # Only a path in the sources, through a Qt module's folder or with a . or .. in it can be
  # refused; the rest (the standard library, OpenSSL) is read as it comes.
  list(FILTER paths INCLUDE REGEX "(^(${srcPatterns})/|(^|/)Qt[A-Za-z0-9]+/|(^|/)\\.\\.?/)")
  list(FILTER paths EXCLUDE REGEX "^[^.]*/Qt(${MODULES})/[^/]*$")
  foreach(path IN LISTS paths)
    refusal("${path}" why)
    if(why)
      get_filename_component(name "${record}" NAME)
      string(REGEX REPLACE "\\.o\\.read$|\\.read$" "" name "${name}")
      list(APPEND bad "${name} read ${why}")
    endif()
  endforeach()
endforeach()

foreach(dir IN LISTS includeDirs)
  file(GLOB held LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/Qt*")
  get_filename_component(name "${dir}" NAME)
  foreach(folder IN LISTS held)
    if(folder MATCHES "^Qt([A-Za-z0-9]+)$" AND IS_DIRECTORY "${dir}/${folder}" AND NOT CMAKE_MATCH_1 IN_LIST modules)
      list(APPEND bad "the include directory ${dir} reaches Qt${CMAKE_MATCH_1}, a module the core does not link")
    endif()
  endforeach()
  if(name MATCHES "^Qt([A-Za-z0-9]+)$" AND NOT CMAKE_MATCH_1 IN_LIST modules)
    list(APPEND bad "the include directory ${dir} is the folder of Qt${CMAKE_MATCH_1}, a module the core does not link")
  endif()
endforeach()

# What only the programs define, each with why the core may not call it; a definition of
# it in the core would stand in for the programs' one.
set(programsOnly
  "AppState::Global()|the core reads the program it is handed"
  "ClassRecords::SubjectInFront() const|a core operation works on the subject its caller hands it"
  "ClassRecords::CalculateGrades(bool)|a core operation calculates the subject its caller hands it")
if(LIBRARY)
  execute_process(COMMAND "${NM}" -C "${LIBRARY}" OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  foreach(entry IN LISTS programsOnly)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 symbol)
    list(GET entry 1 why)
    string(FIND "${symbols}" " ${symbol}\n" at)
    if(at GREATER -1)
      list(APPEND bad "${LIBRARY} calls or defines ${symbol}; ${why}")
    endif()
  endforeach()
endif()

if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "The core read or called what it must not (no window-side header, no header of a Qt module it does not link, no call of what only the programs define):\n${bad}")
endif()
