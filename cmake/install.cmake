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

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
