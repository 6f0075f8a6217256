# Unity build (MARKLOW_UNITY_BUILD=ON, as continuous integration builds): the .cpp files of
# each folder are compiled in batches of MARKLOW_UNITY_BATCH_SIZE, in name order, one
# translation unit per batch. A batch never mixes folders, so a file added to one folder
# moves no other folder's batches. Files of one batch share their anonymous namespaces:
# two helpers of the same name in one folder must be renamed (ARCHITECTURE.md, "How CI
# builds").

# Puts every .cpp file of TARGET into its folder's batches.
function(marklow_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  if(NOT sources)
    return()
  endif()
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(folder ${path} DIRECTORY)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${MARKLOW_UNITY_BATCH_SIZE}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns about a class deriving from a type of an anonymous namespace when the class is
  # defined outside the main file; in a batch, every source file is outside.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Batches the sources of every library and program defined in DIR and below.
function(marklow_unity_batches_under dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      marklow_unity_batches(${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    marklow_unity_batches_under(${subdir})
  endforeach()
endfunction()
