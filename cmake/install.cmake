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
