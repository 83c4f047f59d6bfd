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
    # Most of a source's compile time goes to parsing the headers every source includes: they
    # are parsed once into a precompiled header. The platform's libraries, below the core, take
    # the standard headers; the core its own (it is compiled with other thread-local options);
    # every library above it shares one.
    if(dir MATCHES "^Platform")
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled/Standard.h)
    elseif(target STREQUAL "zebCore")
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled/Framework.h)
    else()
        if(NOT TARGET zebFrameworkPrecompiled)
            add_library(zebFrameworkPrecompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled/Framework.cpp)
            target_include_directories(zebFrameworkPrecompiled PRIVATE ${CMAKE_SOURCE_DIR}/src)
            target_link_libraries(zebFrameworkPrecompiled PRIVATE Threads::Threads)
            target_precompile_headers(zebFrameworkPrecompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled/Framework.h)
        endif()
        target_precompile_headers(${target} REUSE_FROM zebFrameworkPrecompiled)
    endif()
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# zeb_test_program(<source> <out-var>)
# The test program a test source belongs to: the sources of one folder make one program,
# test_<Area>[_<Concern>...], apart by label (a _threads, _slow or _smoke ending on the file
# name puts it in the folder's program of that ending).
function(zeb_test_program src out)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${src})
    get_filename_component(folder ${rel} DIRECTORY)
    string(REPLACE "/" "_" name "${folder}")
    get_filename_component(base ${src} NAME_WE)
    if(base MATCHES "_(slow|threads|smoke)$")
        set(name "${name}_${CMAKE_MATCH_1}")
    endif()
    set(${out} test_${name} PARENT_SCOPE)
endfunction()

# zeb_add_tests(<area> <dir> <libs>...)
# One test program per folder and label (see zeb_test_program): tests/Core/Threads/*.cpp make
# test_Core_Threads, its *_threads.cpp files test_Core_Threads_threads. Fewer, larger programs
# link once and are listed once. Sources under a support/ folder are test helpers linked into
# every program of the area.
# Files ending in _slow.cpp carry the CTest label "slow", those ending in _threads.cpp the label
# "threads", those ending in _smoke.cpp (on-screen tests under their own Xvfb) the label "smoke".
# Every program with the label "threads" is a dependency of the target zeb-thread-tests.
function(zeb_add_tests area dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/support/")
    set(programs "")
    foreach(src ${sources})
        zeb_test_program(${src} target)
        list(APPEND programs ${target})
        list(APPEND sources_of_${target} ${src})
    endforeach()
    list(REMOVE_DUPLICATES programs)
    foreach(target ${programs})
        add_executable(${target} ${sources_of_${target}} ${support})
        target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock zebTestMain)
        target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        target_precompile_headers(${target} REUSE_FROM zebTestPrecompiled)
        set(labels fast)
        if(target MATCHES "_slow$")
            set(labels slow)
        elseif(target MATCHES "_threads$")
            set(labels threads)
            add_dependencies(zeb-thread-tests ${target})
        elseif(target MATCHES "_smoke$")
            set(labels smoke)
        endif()
        # Run from the build folder: with ccache's base_dir, __FILE__ is relative to it.
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                             PROPERTIES LABELS "${labels}" TIMEOUT 300)
    endforeach()
endfunction()
