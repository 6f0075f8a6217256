# The headless core reads Qt through a folder of its own that holds its modules' folders only
# (MARKLOW_CORE_QT_MODULES): Qt's root include folder, which every Qt module hands its users,
# would let a core file reach any module's headers as <QtGui/...>. Each module of the core,
# and the targets all modules share, hand out that folder instead of Qt's root; the window
# side still finds every other module through the modules it links, whose folders name Qt's root
# themselves.
set(MARKLOW_CORE_QT_MODULES Core DBus)

function(marklow_core_qt_include_folder)
  get_target_property(coreDirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER coreDirs INCLUDE REGEX "/QtCore$")
  list(GET coreDirs 0 coreDir)
  get_filename_component(qtRoot "${coreDir}" DIRECTORY)
  set(folder "${CMAKE_BINARY_DIR}/core-qt-include")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  set(targets Qt6::Platform Qt6::GlobalConfig)
  foreach(module IN LISTS MARKLOW_CORE_QT_MODULES)
    file(CREATE_LINK "${qtRoot}/Qt${module}" "${folder}/Qt${module}" SYMBOLIC)
    list(APPEND targets Qt6::${module})
  endforeach()
  foreach(target IN LISTS targets)
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    list(FIND dirs "${qtRoot}" at)
    if(at GREATER_EQUAL 0)
      list(REMOVE_AT dirs ${at})
      list(INSERT dirs ${at} "${folder}")
      set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${dirs}")
    endif()
  endforeach()
  set(MARKLOW_QT_ROOT_INCLUDE "${qtRoot}" PARENT_SCOPE)
endfunction()
