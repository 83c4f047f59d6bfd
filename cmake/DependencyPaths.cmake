# Ninja (1.11) reads no tab, quote, apostrophe, ampersand, asterisk, semicolon, angle bracket,
# question mark, caret, backquote or bar in the compiler's dependency files: it cuts a path there,
# never finds the cut file, and builds what depends on it at every build. The compilers write
# there the paths they are given (CMake's are absolute: sources, include folders, the
# precompiled headers). Where the build tree's or the checkout's path holds such a character,
# they run through cmake/relative-paths, which names the build tree "." and the checkout by its
# path relative to the build tree, or, where that one still holds such a character (a checkout in
# such a folder with its build tree elsewhere), by a link in the build tree. Included before any
# target; a launcher given (ccache) runs after the renaming.
if(CMAKE_GENERATOR MATCHES "Ninja"
   AND "${CMAKE_SOURCE_DIR}${CMAKE_BINARY_DIR}" MATCHES "[\t\"&'*;<>?^`|]")
    file(RELATIVE_PATH zeb_checkout_name "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
    # "../../" for a parent: named as ccache names it, without the last slash.
    string(REGEX REPLACE "(.)/$" "\\1" zeb_checkout_name "${zeb_checkout_name}")
    if(zeb_checkout_name STREQUAL "")
        set(zeb_checkout_name .)
    elseif(zeb_checkout_name MATCHES "[\t\"&'*;<>?^`|]")
        set(zeb_checkout_name CMakeFiles/zeb-checkout)
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/${zeb_checkout_name}" SYMBOLIC)
    endif()
    foreach(lang C CXX)
        # A normal variable over the cache's: each configure starts again from what was given.
        set(CMAKE_${lang}_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/relative-paths"
            "${CMAKE_BINARY_DIR}" . "${CMAKE_SOURCE_DIR}" "${zeb_checkout_name}" -- ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endforeach()
endif()
