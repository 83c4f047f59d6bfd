# zeb_add_library(<target> <dir> [DEPS <libs>...] [EXCLUDE <sub-folders>...])
# One shared library per area, from every source in its folder and sub-folders, but for the
# sub-folders named after EXCLUDE, which are libraries of their own (Platform/GL, say).
function(zeb_add_library target dir)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(sub ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "/${dir}/${sub}/")
    endforeach()
    if(NOT sources)
        # An area whose first sources are still to come: header-only until then.
        set_property(GLOBAL APPEND PROPERTY ZEB_LIBRARIES ${target})
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY ZEB_LIBRARIES ${target})
    add_library(${target} SHARED ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# zeb_add_tests(<area> <dir> <libs>...)
# One test program per source file: tests/<Area>/<Concern>/cFooTest.cpp gives test_<Area>_cFooTest.
# Sources under a support/ folder are test helpers linked into every program of the area.
# Files ending in _slow.cpp carry the CTest label "slow", those ending in _threads.cpp the label "threads",
# those ending in _smoke.cpp (on-screen tests under their own Xvfb) the label "smoke".
function(zeb_add_tests area dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/support/")
    foreach(src ${sources})
        get_filename_component(name ${src} NAME_WE)
        set(target test_${area}_${name})
        add_executable(${target} ${src} ${support})
        target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock zebTestMain)
        target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        target_precompile_headers(${target} REUSE_FROM zebTestPrecompiled)
        set(labels fast)
        if(name MATCHES "_slow$")
            set(labels slow)
        elseif(name MATCHES "_threads$")
            set(labels threads)
        elseif(name MATCHES "_smoke$")
            set(labels smoke)
        endif()
        # Run from the build folder: with ccache's base_dir, __FILE__ is relative to it.
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                             PROPERTIES LABELS "${labels}" TIMEOUT 300)
    endforeach()
endfunction()
