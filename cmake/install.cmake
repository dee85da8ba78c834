# SPDX-License-Identifier: GPL-3.0-or-later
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

# The licence and the changelogs: copyright and changelog.Debian.gz where
# Debian looks for them; the same in a plain install.
set(QUILLOMAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillomar)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${QUILLOMAR_PACKAGING_DIR}/debian/copyright
    DESTINATION ${QUILLOMAR_DOC_DIR})
install(FILES ${QUILLOMAR_PACKAGING_DIR}/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillomar)
include(${CMAKE_CURRENT_LIST_DIR}/debian-changelog.cmake)
set(QUILLOMAR_DEBIAN_REVISION 1)
quillomar_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_BINARY_DIR}/changelog.Debian
    quillomar ${QUILLOMAR_DEBIAN_REVISION} "The Quillomar developers <maintainers@quillomar.invalid>")

# The console program: quillomar-cli, its manual page and its bash completion.
if(TARGET quillomar-cli)
    install(TARGETS quillomar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    message(WARNING "no quillomar-cli target: the install carries its manual page and completion only")
endif()

# Manual pages and the Debian changelog go in gzipped (gzip -9n, as Debian
# wants them: no name, no time). They are compressed when CMake runs, so an
# install that builds only the programs (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY)
# has them too.
find_program(QUILLOMAR_GZIP gzip)
function(quillomar_install_gzipped source name destination)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    if(NOT QUILLOMAR_GZIP)
        message(WARNING "gzip not found: ${name} is installed uncompressed")
        install(FILES ${source} DESTINATION ${destination} RENAME ${name})
        return()
    endif()
    set(gz ${CMAKE_BINARY_DIR}/${name}.gz)
    execute_process(COMMAND ${QUILLOMAR_GZIP} -9n INPUT_FILE ${source} OUTPUT_FILE ${gz}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip of ${source} failed: ${result}")
    endif()
    install(FILES ${gz} DESTINATION ${destination})
endfunction()
quillomar_install_gzipped(${QUILLOMAR_PACKAGING_DIR}/quillomar.1 quillomar.1 ${CMAKE_INSTALL_MANDIR}/man1)
quillomar_install_gzipped(${QUILLOMAR_PACKAGING_DIR}/quillomar-cli.1 quillomar-cli.1 ${CMAKE_INSTALL_MANDIR}/man1)
quillomar_install_gzipped(${CMAKE_BINARY_DIR}/changelog.Debian changelog.Debian ${QUILLOMAR_DOC_DIR})
install(FILES ${QUILLOMAR_PACKAGING_DIR}/quillomar-cli.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quillomar-cli)

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
