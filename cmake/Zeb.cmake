# zeb_generator(<target> <path>)
# The tool that a build step runs to make generated files (the demo body, the pictures): this
# tree's own <target>, or with ZEB_TOOLS_FROM the same tool built at <path> in that tree. Sets
# zeb_<target>_command, for COMMAND, and zeb_<target>_depends, for DEPENDS. The thread
# sanitizer's tree takes the normal tree's: the files are the same, made many times faster, and
# the tools need not be built again.
set(ZEB_TOOLS_FROM "" CACHE PATH "Build tree whose tools make this tree's generated files (empty: its own)")
function(zeb_generator target path)
    if(ZEB_TOOLS_FROM)
        set(zeb_${target}_command ${ZEB_TOOLS_FROM}/${path} PARENT_SCOPE)
        set(zeb_${target}_depends ${ZEB_TOOLS_FROM}/${path} PARENT_SCOPE)
    else()
        set(zeb_${target}_command $<TARGET_FILE:${target}> PARENT_SCOPE)
        set(zeb_${target}_depends ${target} PARENT_SCOPE)
    endif()
endfunction()

# zeb_add_library(<target> <dir> [DEPS <libs>...] [EXCLUDE <sub-folders>...]
#                 [VARIANT <variant> APART <regexes>...])
# One shared library per area, from every source in its folder and sub-folders, but for the
# sub-folders named after EXCLUDE, which are libraries of their own (Platform/GL, say).
# With VARIANT, a second library of the area is made from the same objects without the
# sources that match an APART expression: a program that brings its own classes under those
# names (the installer) links the variant, and no program holds both. The shared sources are
# compiled once, for both.
function(zeb_add_library target dir)
    cmake_parse_arguments(ARG "" "VARIANT" "DEPS;EXCLUDE;APART" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(sub ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "/${dir}/${sub}/")
    endforeach()
    if(ARG_VARIANT)
        set(apart "")
        foreach(regex ${ARG_APART})
            set(matching ${sources})
            list(FILTER matching INCLUDE REGEX "${regex}")
            list(APPEND apart ${matching})
        endforeach()
        list(REMOVE_DUPLICATES apart)
        set(shared ${sources})
        if(apart)
            list(REMOVE_ITEM shared ${apart})
        endif()
        zeb_library_objects(${target}_objects "${shared}" "${ARG_DEPS}")
        set_property(GLOBAL APPEND PROPERTY ZEB_LIBRARIES ${target})
        add_library(${target} SHARED $<TARGET_OBJECTS:${target}_objects> ${apart})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        zeb_batches(${target} ${CMAKE_SOURCE_DIR}/src ${ZEB_LIB_BATCH_SIZE} ${apart})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        target_precompile_headers(${target} REUSE_FROM zebFrameworkPrecompiled)
        add_library(${ARG_VARIANT} SHARED $<TARGET_OBJECTS:${target}_objects>)
        target_include_directories(${ARG_VARIANT} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${ARG_VARIANT} PUBLIC ${ARG_DEPS})
        foreach(lib ${target} ${ARG_VARIANT})
            install(TARGETS ${lib} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
            zeb_install_rpath(${lib} ${CMAKE_INSTALL_LIBDIR})
        endforeach()
        return()
    endif()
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
    zeb_batches(${target} ${CMAKE_SOURCE_DIR}/src ${ZEB_LIB_BATCH_SIZE} ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    # Most of a source's compile time goes to parsing the headers every source includes: they
    # are parsed once into a precompiled header. The platform's libraries, below the core, share
    # one of the standard headers; the core has its own (it is
    # compiled with other thread-local options); every library above it shares one.
    if(dir MATCHES "^Platform")
        zeb_standard_precompiled()
        target_precompile_headers(${target} REUSE_FROM zebStandardPrecompiled)
    elseif(target STREQUAL "zebCore")
        target_precompile_headers(${target} PRIVATE [["Precompiled/Framework.h"]])
    else()
        zeb_framework_precompiled()
        target_precompile_headers(${target} REUSE_FROM zebFrameworkPrecompiled)
    endif()
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    zeb_install_rpath(${target} ${CMAKE_INSTALL_LIBDIR})
endfunction()

# The precompiled header of the standard headers the platform's libraries share, made once
# without any library's definitions (a header made with one library's would not serve the others).
function(zeb_standard_precompiled)
    if(NOT TARGET zebStandardPrecompiled)
        add_library(zebStandardPrecompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled/Standard.cpp)
        target_precompile_headers(zebStandardPrecompiled PRIVATE [["Precompiled/Standard.h"]])
    endif()
endfunction()

# The precompiled header every library above the core shares, made once.
function(zeb_framework_precompiled)
    if(NOT TARGET zebFrameworkPrecompiled)
        add_library(zebFrameworkPrecompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled/Framework.cpp)
        target_include_directories(zebFrameworkPrecompiled PRIVATE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(zebFrameworkPrecompiled PRIVATE Threads::Threads)
        # The header's users link the core, so it is compiled with the core's definitions.
        target_compile_definitions(zebFrameworkPrecompiled PRIVATE $<TARGET_PROPERTY:zebCore,INTERFACE_COMPILE_DEFINITIONS>)
        target_precompile_headers(zebFrameworkPrecompiled PRIVATE [["Precompiled/Framework.h"]])
    endif()
endfunction()

# The objects of a library above the core that two libraries share (zeb_add_library's VARIANT).
function(zeb_library_objects target sources deps)
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    zeb_batches(${target} ${CMAKE_SOURCE_DIR}/src ${ZEB_LIB_BATCH_SIZE} ${sources})
    target_link_libraries(${target} PRIVATE ${deps})
    zeb_framework_precompiled()
    target_precompile_headers(${target} REUSE_FROM zebFrameworkPrecompiled)
endfunction()

# zeb_test_program(<source> <out-var>)
# The test program a test source belongs to: the sources of one area (the first folder under
# tests/) make one program, test_<Area>, apart by label (a _threads, _slow or _smoke ending on
# the file name puts it in the area's program of that ending). An area's sources share their
# batches, whatever their folder: the templates they all use are instantiated once a batch, not
# once a folder (CI compiles each program as one batch: its tests in a third less time).
# A folder in the list ZEB_TEST_FOLDERS_APART (paths under tests/) keeps programs of its own,
# test_<Area>_<Concern>...: its sources set up the whole program as they start (its application
# class, a test environment), which the area's other tests must not run under.
function(zeb_test_program src out)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${src})
    get_filename_component(folder ${rel} DIRECTORY)
    if(folder IN_LIST ZEB_TEST_FOLDERS_APART)
        string(REPLACE "/" "_" name "${folder}")
    else()
        string(REGEX REPLACE "/.*" "" name "${rel}")
    endif()
    get_filename_component(base ${src} NAME_WE)
    if(base MATCHES "_(slow|threads|smoke)$")
        set(name "${name}_${CMAKE_MATCH_1}")
    endif()
    set(${out} test_${name} PARENT_SCOPE)
endfunction()

# zeb_batches(<target> <root> <size> <sources>...)
# Compiles a target's sources in batches of <size>: a batch is one source that includes them, so
# the precompiled header is loaded, and the framework's templates instantiated, once a batch
# rather than once a file. A batch names each file by its path under <root> (src/, tests/, ...),
# not by an absolute path as CMake's own unity builds do: with ccache's base_dir its compilation
# is then the same in every checkout, and they all share one cache. The sources keep their glob
# order, so a batch mostly holds the files of one folder. A source marked
# SKIP_UNITY_BUILD_INCLUSION (one with definitions of its own, say) is compiled alone; a size
# below 2 compiles every source alone. Files in one batch see each other's helpers and macros: a
# file whose helpers would clash keeps them in a namespace of its own, and a file that defines
# a macro undefines it at its end.
set(ZEB_LIB_BATCH_SIZE 8 CACHE STRING "Library sources compiled together in one batch (1: each alone)")
set(ZEB_TEST_BATCH_SIZE 8 CACHE STRING "Test and benchmark sources compiled together in one batch: twice as many (1: each alone)")
# Twice the size given (a size below 2 stays as it is): the batches of a target of many sources,
# which then load the precompiled header and instantiate the templates half as often.
function(zeb_twice_batch_size out size)
    if(size GREATER 1)
        math(EXPR size "${size} * 2")
    endif()
    set(${out} ${size} PARENT_SCOPE)
endfunction()

function(zeb_batches target root size)
    if(size LESS 2)
        return()
    endif()
    set(joinable "")
    foreach(src ${ARGN})
        get_source_file_property(alone ${src} SKIP_UNITY_BUILD_INCLUSION)
        if(NOT alone)
            list(APPEND joinable ${src})
        endif()
    endforeach()
    list(LENGTH joinable count)
    if(count LESS 2)
        return()
    endif()
    target_include_directories(${target} PRIVATE ${root})
    set(index 0)
    math(EXPR last "${count} - 1")
    foreach(first RANGE 0 ${last} ${size})
        list(SUBLIST joinable ${first} ${size} batch)
        list(LENGTH batch length)
        # A last source left over compiles alone.
        if(length LESS 2)
            break()
        endif()
        set(content "")
        foreach(src ${batch})
            file(RELATIVE_PATH rel ${root} ${src})
            string(APPEND content "#include \"${rel}\"\n")
        endforeach()
        set(out ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}_${index}.cpp)
        # Rewritten only when its list changes, so a new configure rebuilds nothing.
        file(CONFIGURE OUTPUT ${out} CONTENT "${content}")
        set_source_files_properties(${batch} PROPERTIES HEADER_FILE_ONLY ON)
        # GCC warns of classes that use a type of an anonymous namespace only in included files.
        set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
        target_sources(${target} PRIVATE ${out})
        math(EXPR index "${index} + 1")
    endforeach()
endfunction()

# zeb_add_tests(<area> <dir> <libs>...)
# One test program per area and label (see zeb_test_program): tests/Core/**/*.cpp make
# test_Core, its *_threads.cpp files test_Core_threads. Fewer, larger programs compile their
# shared templates once, link once and are listed once. Sources under a support/ folder are test helpers linked into
# every program of the area.
# Files ending in _slow.cpp carry the CTest label "slow", those ending in _threads.cpp the label
# "threads", those ending in _smoke.cpp (on-screen tests under their own Xvfb) the label "smoke".
# Every program with the label "threads" is a dependency of the target zeb-thread-tests; with
# ZEB_THREAD_TESTS off there are none.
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
    # Twice the size given: measured, that cuts the compile time of the programs of many sources by
    # a fifth.
    zeb_twice_batch_size(test_batch_size ${ZEB_TEST_BATCH_SIZE})
    foreach(target ${programs})
        if(target MATCHES "_threads$" AND NOT ZEB_THREAD_TESTS)
            continue()
        endif()
        add_executable(${target} ${sources_of_${target}} ${support})
        zeb_batches(${target} ${CMAKE_SOURCE_DIR}/tests ${test_batch_size} ${sources_of_${target}})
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
        if(labels STREQUAL "smoke")
            # Each on-screen test starts its own X server and GTK: a process of its own. A GTK
            # critical ends it.
            gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                                 PROPERTIES LABELS "${labels}" TIMEOUT 300 ENVIRONMENT G_DEBUG=fatal-criticals)
        else()
            zeb_suite_tests(${target} "${labels}" 600 ${CMAKE_BINARY_DIR})
        endif()
    endforeach()
endfunction()

# zeb_suite_tests(<target> <labels> <timeout> <working-dir>)
# One CTest test per test suite of the program, <target>.<Suite>, running the suite's tests in
# one process (--gtest_filter=<Suite>.*). A process per test spent most of the test run
# starting processes: loading and relocating the shared libraries, and the page faults that
# come with it. The suites are listed when CTest runs, after the program was built, and again
# whenever it, this file's include or the list's writer (SuiteTests.cmake) is newer than the list.
function(zeb_suite_tests target labels timeout workdir)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    # Under ThreadSanitizer GLib allocates with malloc: its slice allocator hands memory from
    # thread to thread under locks of its own that the sanitizer does not see, and two threads
    # that make Pango's objects at once (each its own font map and layouts) are reported there.
    set(environment "")
    if(ZEB_SANITIZE_THREAD)
        set(environment "G_SLICE=always-malloc")
    endif()
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${list_file}]==])
if(NOT EXISTS \"\${program}\")
    add_test([==[${target}.NotBuilt]==] [==[${target}-NOT_BUILT]==])
elseif(NOT EXISTS \"\${list_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${list_file}\" OR
       \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${list_file}\" OR
       [==[${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake]==] IS_NEWER_THAN \"\${list_file}\")
    include([==[${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake]==])
    zeb_write_suite_tests(\"\${program}\" [==[${target}]==] \"\${list_file}\" [==[${labels}]==] ${timeout} [==[${workdir}]==]
                          [==[${environment}]==])
endif()
if(EXISTS \"\${list_file}\")
    include(\"\${list_file}\")
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
