# Install rules: the program, its desktop entry, icons and AppStream metainfo.
# The Debian package (cmake/packaging.cmake) is built from these same rules.
include(GNUInstallDirs)

set(QUILLOMAR_APP_ID io.github.quillomar.Quillomar)
set(QUILLOMAR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS quillomar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${QUILLOMAR_PACKAGING_DIR}/${QUILLOMAR_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLOMAR_PACKAGING_DIR}/${QUILLOMAR_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Whatever sizes the artwork script has produced, taken at install time:
# packaging/icons/hicolor/<N>x<N>/apps/quillomar.png.
if(EXISTS ${QUILLOMAR_PACKAGING_DIR}/icons/hicolor)
    install(DIRECTORY ${QUILLOMAR_PACKAGING_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "quillomar.png")
else()
    message(WARNING "packaging/icons/hicolor is missing: the install carries no icon")
endif()

# --- udev rule for USB-serial adapters -------------------------------------
# Gives the desktop user the common adapters and keeps ModemManager off them.
# udev reads <prefix>/lib/udev/rules.d for the prefixes /usr (the package)
# and /usr/local (cmake --install's default; systemd 252, Debian 12's, reads
# it), and /etc/udev/rules.d. Under any other prefix the rule lands where udev
# does not look, and the install says how to put it in place.
set(QUILLOMAR_UDEV_RULE ${QUILLOMAR_PACKAGING_DIR}/60-quillomar-serial.rules)
set(QUILLOMAR_UDEV_RULES_DIR lib/udev/rules.d CACHE STRING
    "Where the udev rule goes: relative to the install prefix, or absolute")
install(FILES ${QUILLOMAR_UDEV_RULE} DESTINATION ${QUILLOMAR_UDEV_RULES_DIR})
install(CODE "set(QUILLOMAR_UDEV_RULES_DIR \"${QUILLOMAR_UDEV_RULES_DIR}\")")
install(CODE [[
    # A staged install (DESTDIR, or CPack's own folder) is not this machine.
    if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
        if(IS_ABSOLUTE "${QUILLOMAR_UDEV_RULES_DIR}")
            set(rule_dir "${QUILLOMAR_UDEV_RULES_DIR}")
        else()
            set(rule_dir "${CMAKE_INSTALL_PREFIX}/${QUILLOMAR_UDEV_RULES_DIR}")
        endif()
        set(rule "${rule_dir}/60-quillomar-serial.rules")
        set(apply "udevadm control --reload-rules && udevadm trigger --subsystem-match=tty --action=change")
        if(rule_dir MATCHES "^(/usr|/usr/local)/lib/udev/rules\\.d/?$" OR rule_dir MATCHES "^/etc/udev/rules\\.d/?$")
            message(STATUS "udev rule for USB-serial adapters: ${rule}; for adapters plugged in already, run as root: ${apply}")
        else()
            message(STATUS "udev does not read ${rule_dir}: to give the desktop user its USB-serial adapters, run as root: cp ${rule} /etc/udev/rules.d/ && ${apply}")
        endif()
    endif()
]])

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillomar)

# The console program: quillomar-cli, its manual page and its bash completion.
# The manual page goes in gzipped (gzip -9n, as Debian wants it); it is
# compressed when CMake runs, so an install that builds only the programs
# (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY) has it too.
if(TARGET quillomar-cli)
    install(TARGETS quillomar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    message(WARNING "no quillomar-cli target: the install carries its manual page and completion only")
endif()
set(QUILLOMAR_CLI_MANPAGE ${QUILLOMAR_PACKAGING_DIR}/quillomar-cli.1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLOMAR_CLI_MANPAGE})
find_program(QUILLOMAR_GZIP gzip)
if(QUILLOMAR_GZIP)
    set(QUILLOMAR_CLI_MANPAGE_GZ ${CMAKE_BINARY_DIR}/quillomar-cli.1.gz)
    execute_process(COMMAND ${QUILLOMAR_GZIP} -9n
        INPUT_FILE ${QUILLOMAR_CLI_MANPAGE} OUTPUT_FILE ${QUILLOMAR_CLI_MANPAGE_GZ}
        RESULT_VARIABLE QUILLOMAR_GZIP_RESULT)
    if(NOT QUILLOMAR_GZIP_RESULT EQUAL 0)
        message(FATAL_ERROR "gzip of ${QUILLOMAR_CLI_MANPAGE} failed: ${QUILLOMAR_GZIP_RESULT}")
    endif()
    install(FILES ${QUILLOMAR_CLI_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(WARNING "gzip not found: the manual page is installed uncompressed")
    install(FILES ${QUILLOMAR_CLI_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${QUILLOMAR_PACKAGING_DIR}/quillomar-cli.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quillomar-cli)

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
