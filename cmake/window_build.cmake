# How the window's code and the programs and tests built on it are compiled: the
# window library in three unity batches, the tests and start-up yardsticks on one
# shared precompiled header, moc without waiting for linked libraries, -O2 in a
# release build. The calculation core (calc/) keeps the build type's flags.
# Why each of these, with the figures: docs/engineering.md, "The first build".

if(NOT TARGET Qt6::Widgets)
  return()
endif()

set(lumero_window_flags $<$<CONFIG:Release>:-O2>)

# The target that makes the precompiled header of window_pch.h.
function(lumero_pch_maker name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own file: nothing to compile.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_compile_options(${name} PRIVATE ${lumero_window_flags})
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  target_precompile_headers(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/window_pch.h)
endfunction()

# A target of the window built at the window's level, on the precompiled header
# made by pch if one is named.
function(lumero_window_build target pch)
  if(TARGET ${target})
    target_compile_options(${target} PRIVATE ${lumero_window_flags})
    set_target_properties(${target} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
    if(NOT pch)
      return()
    endif()
    # A Windows window program defines the macro of Qt's own entry point, which
    # Qt's headers look at: the header made without it does not fit.
    get_target_property(window_program ${target} WIN32_EXECUTABLE)
    if(WIN32 AND window_program)
      return()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${pch})
    # A target that lists no header has, as a rule, no Qt objects of its own: the
    # file generated for them is empty, and loading the precompiled header would be
    # all of its work. (Should one appear, the file still compiles, only slower.)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    if(NOT sources MATCHES "\\.h(;|$)")
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()

lumero_pch_maker(lumero_window_pch)
foreach(target lumero_ui lumero_main lumero)
  lumero_window_build(${target} "")
endforeach()
foreach(target bare_window text_window ui_tests display_tests accessibility_tests wayland_tests)
  lumero_window_build(${target} lumero_window_pch)
endforeach()
# The window library in three batches, its files dealt out in turn, so that the
# heavier ones spread over all three.
get_target_property(ui_sources lumero_ui SOURCES)
set(batch 0)
foreach(source IN LISTS ui_sources)
  if(source MATCHES "\\.cpp$" AND NOT IS_ABSOLUTE "${source}")
    set_source_files_properties(${PROJECT_SOURCE_DIR}/ui/${source} TARGET_DIRECTORY lumero_ui
      PROPERTIES UNITY_GROUP batch${batch})
    math(EXPR batch "(${batch} + 1) % 3")
  endif()
endforeach()
set_target_properties(lumero_ui PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
if(TARGET lumero_main)
  set_target_properties(lumero_main PROPERTIES UNITY_BUILD ON)
  # The window's batches wait for its Qt objects to be found; the program's own
  # files wait for nothing. Finding them first keeps both cores busy.
  add_dependencies(lumero_main lumero_ui_autogen)
endif()

