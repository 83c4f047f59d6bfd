# cmake -DLIBRARY=<file> -DREADELF=<readelf> -DOUTPUT=<source> -P XMLLinkedLibrary.cmake
# Writes the source that names the XML library file the build links: its soname and its GNU
# build-id, each "" where readelf cannot tell (the fast path of the parse then stays off). Run
# at build time, again whenever the library file changes.
if(NOT READELF)
    set(READELF readelf)
endif()
set(ENV{LC_ALL} C)
execute_process(COMMAND ${READELF} --notes ${LIBRARY} OUTPUT_VARIABLE notes ERROR_QUIET RESULT_VARIABLE notes_failed)
execute_process(COMMAND ${READELF} --dynamic ${LIBRARY} OUTPUT_VARIABLE dynamic ERROR_QUIET RESULT_VARIABLE dynamic_failed)
set(build_id "")
set(soname "")
if(notes_failed EQUAL 0 AND notes MATCHES "Build ID: ([0-9a-fA-F]+)")
    string(TOLOWER "${CMAKE_MATCH_1}" build_id)
endif()
if(dynamic_failed EQUAL 0 AND dynamic MATCHES "Library soname: \\[([A-Za-z0-9_.+-]+)\\]")
    set(soname "${CMAKE_MATCH_1}")
endif()
if(build_id STREQUAL "" OR soname STREQUAL "")
    message(WARNING "No build-id or soname could be read from ${LIBRARY}: the XML fast path stays off.")
endif()
file(WRITE ${OUTPUT} "// Written by the build from ${LIBRARY} (cmake/XMLLinkedLibrary.cmake).
#include \"XML/DOM/XMLLinkedLibrary.h\"

namespace zebXML {

const char* linkedXMLLibrarySoname()
{
    return \"${soname}\";
}

const char* linkedXMLLibraryBuildId()
{
    return \"${build_id}\";
}

} // namespace zebXML
")
