# What `cmake --install` adds to the programs, libraries and bundle: a run path that finds the
# libraries from wherever the prefix is, the desktop entries of both programs, the application
# icon in the hicolor theme and the lesson archives' type (desktop/).

# The desktop entries' names, the icon's (drawn by tools/artwork under the same name) and the
# type of lesson archives (desktop/net.halvane.Pelorin.xml).
set(ZEB_DESKTOP_PELORIN_ID net.halvane.Pelorin)
set(ZEB_DESKTOP_KESTRIN_ID net.halvane.Kestrin)
set(ZEB_ICON_NAME net.halvane.Pelorin)
set(ZEB_LESSON_ARCHIVE_TYPE application/vnd.halvane.pelorin-lesson)

# zeb_install_rpath(<target> <destination>)
# The installed target, in <destination> under the prefix, finds the installed libraries
# relative to itself ($ORIGIN), so the prefix can be anywhere.
function(zeb_install_rpath target destination)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
        set(rpath "${CMAKE_INSTALL_LIBDIR}")
    else()
        file(RELATIVE_PATH relative "/prefix/${destination}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
        if(relative STREQUAL "")
            set(rpath "$ORIGIN")
        else()
            set(rpath "$ORIGIN/${relative}")
        endif()
    endif()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
endfunction()

install(FILES ${CMAKE_SOURCE_DIR}/desktop/${ZEB_DESKTOP_PELORIN_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The entries name the programs by the prefix given at install time (`cmake --install
# --prefix`), which configure time does not know.
install(CODE "
    set(ZEB_DESKTOP_SOURCE_DIR [==[${CMAKE_SOURCE_DIR}/desktop]==])
    set(ZEB_DESKTOP_BUILD_DIR [==[${CMAKE_BINARY_DIR}/desktop]==])
    set(ZEB_DESKTOP_PELORIN_ID [==[${ZEB_DESKTOP_PELORIN_ID}]==])
    set(ZEB_DESKTOP_KESTRIN_ID [==[${ZEB_DESKTOP_KESTRIN_ID}]==])
    set(ZEB_ICON_NAME [==[${ZEB_ICON_NAME}]==])
    set(ZEB_LESSON_ARCHIVE_TYPE [==[${ZEB_LESSON_ARCHIVE_TYPE}]==])
    set(ZEB_INSTALL_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
    set(ZEB_INSTALL_LIBEXECDIR [==[${CMAKE_INSTALL_LIBEXECDIR}]==])
    set(ZEB_INSTALL_DATADIR [==[${CMAKE_INSTALL_DATADIR}]==])
    include([==[${CMAKE_SOURCE_DIR}/cmake/InstallDesktop.cmake]==])
")
