# Runs at install time (cmake/Install.cmake): writes the desktop entries with the programs' paths
# under the prefix being installed into, installs them, and brings the desktop's type and
# handler caches up to date when installing straight into the prefix (a package's own triggers
# do that for a staged DESTDIR install).

# A path as one argument of an Exec line: quoted with its reserved characters escaped when it
# has any, then escaped as a string value.
function(zeb_desktop_exec_argument path out)
    set(argument "${path}")
    if(argument MATCHES "[^A-Za-z0-9/._+,:@=-]")
        string(REPLACE "\\" "\\\\" argument "${argument}")
        string(REPLACE "\"" "\\\"" argument "${argument}")
        string(REPLACE "`" "\\`" argument "${argument}")
        string(REPLACE "$" "\\$" argument "${argument}")
        set(argument "\"${argument}\"")
    endif()
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "%" "%%" argument "${argument}")
    set(${out} "${argument}" PARENT_SCOPE)
endfunction()

# A path as a string value.
function(zeb_desktop_string path out)
    string(REPLACE "\\" "\\\\" value "${path}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(zeb_install_path relative out)
    if(IS_ABSOLUTE "${relative}")
        set(${out} "${relative}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
    endif()
endfunction()

# A line break or other control character in the prefix would end the entry's line.
string(ASCII 1 first_control)
string(ASCII 31 last_control)
string(ASCII 127 delete)
if(CMAKE_INSTALL_PREFIX MATCHES "[${first_control}-${last_control}${delete}]")
    message(FATAL_ERROR "The prefix \"${CMAKE_INSTALL_PREFIX}\" holds a control character: the desktop entries cannot name it")
endif()

zeb_install_path("${ZEB_INSTALL_BINDIR}" bindir)
zeb_install_path("${ZEB_INSTALL_LIBEXECDIR}" libexecdir)
zeb_install_path("${ZEB_INSTALL_DATADIR}" datadir)
set(pelorin "${bindir}/pelorin")
set(kestrin "${libexecdir}/pelorin/kestrin")
zeb_desktop_exec_argument("${pelorin}" ZEB_PELORIN_EXEC)
zeb_desktop_exec_argument("${kestrin}" ZEB_KESTRIN_EXEC)
zeb_desktop_string("${pelorin}" ZEB_PELORIN_TRYEXEC)
zeb_desktop_string("${kestrin}" ZEB_KESTRIN_TRYEXEC)

# Written apart for each destination: installs into two prefixes may run at once.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entries "")
foreach(id ${ZEB_DESKTOP_PELORIN_ID} ${ZEB_DESKTOP_KESTRIN_ID})
    set(entry "${ZEB_DESKTOP_BUILD_DIR}/${destination}/${id}.desktop")
    configure_file("${ZEB_DESKTOP_SOURCE_DIR}/${id}.desktop.in" "${entry}" @ONLY)
    list(APPEND entries "${entry}")
endforeach()
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES ${entries})
file(REMOVE_RECURSE "${ZEB_DESKTOP_BUILD_DIR}/${destination}")

if("$ENV{DESTDIR}" STREQUAL "")
    # The type's name and Pelorin as its handler, known to the desktop at once.
    foreach(update "update-mime-database;mime" "update-desktop-database;applications")
        list(GET update 0 tool)
        list(GET update 1 folder)
        find_program(ZEB_TOOL_${tool} ${tool})
        if(ZEB_TOOL_${tool})
            execute_process(COMMAND "${ZEB_TOOL_${tool}}" "${datadir}/${folder}" RESULT_VARIABLE status
                            OUTPUT_VARIABLE said ERROR_VARIABLE said)
            if(NOT status EQUAL 0)
                message(WARNING "${tool} ${datadir}/${folder} failed (${status}):\n${said}")
            endif()
        endif()
    endforeach()
endif()
