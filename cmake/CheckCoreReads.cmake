# Fails the build when the headless core read what it must not, by what the compiler read
# and made rather than by how a source spells it:
# - the dependency record of a core object (what the compiler read to make it) lists a
#   header of the window side (anything under a ui/ folder, shell/, widgets/, classwindow/
#   or app/) or of a Qt module the core does not link, however the include was spelled
#   (through .., through a header or an included fragment, from Qt's root);
# - an include directory of the core holds, or is, the folder of a Qt module the core does
#   not link;
# - an object of the core calls the program's global state, AppState::Global(), which only
#   the programs define: the core reads the program it is handed.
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
set(bad "")

# Why PATH may not be read by the core, or nothing when it may.
function(refusal path out)
  set(why "")
  cmake_path(NORMAL_PATH path)
  string(LENGTH "${src}/" srcLength)
  string(SUBSTRING "${path}" 0 ${srcLength} head)
  if(head STREQUAL "${src}/")
    string(SUBSTRING "${path}" ${srcLength} -1 relative)
    if(relative MATCHES "(^|/)ui/" OR relative MATCHES "^(shell|widgets|classwindow|app)/")
      set(why "${relative}, a header of the window side")
    endif()
  elseif(path MATCHES "(^|/)Qt([A-Za-z0-9]+)/")
    set(module "${CMAKE_MATCH_2}")
    if(NOT module IN_LIST modules)
      set(why "${path}, a header of Qt${module}, a module the core does not link")
    endif()
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

file(STRINGS "${RECORDS}" records)
foreach(record IN LISTS records)
  if(NOT EXISTS "${record}")
    list(APPEND bad "${record}: missing; the object it records was made without it (rebuild the core)")
    continue()
  endif()
  file(READ "${record}" text)
  # A make rule: "object: source header ... \" over lines; the object's name ends in a colon.
  string(REGEX MATCHALL "[^ \t\r\n\\\\]+" paths "${text}")
  list(FILTER paths EXCLUDE REGEX ":$")
  list(REMOVE_DUPLICATES paths)
  # Only a path in the sources, through a Qt module's folder or with a . or .. in it can be
  # refused; the rest (the standard library, OpenSSL) is read as it comes.
  list(FILTER paths INCLUDE REGEX "(^${src}/|(^|/)Qt[A-Za-z0-9]+/|(^|/)\\.\\.?/)")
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

if(LIBRARY)
  execute_process(COMMAND "${NM}" -C --undefined-only "${LIBRARY}" OUTPUT_VARIABLE symbols
    COMMAND_ERROR_IS_FATAL ANY)
  if(symbols MATCHES "AppState::Global\\(\\)")
    list(APPEND bad "${LIBRARY} calls AppState::Global(); the core reads the program it is handed")
  endif()
endif()

if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "The core read or called what it must not (no window-side header, no header of a Qt module it does not link, no call of the program's global state):\n${bad}")
endif()
