# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build directory gives
# quillomar_<version>_<arch>.deb, installable with apt install ./quillomar_*.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillomar)
set(CPACK_PACKAGE_VENDOR "The Quillomar developers")
set(CPACK_PACKAGE_CONTACT "The Quillomar developers <maintainers@quillomar.invalid>")
set(CPACK_PACKAGE_VERSION ${QUILLOMAR_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for hobby servos over a USB-serial adapter")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quillomar/quillomar")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian revision 1 of the project's version: the package carries a
# changelog.Debian.gz made from CHANGELOG.md (cmake/install.cmake).
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUILLOMAR_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the control file's first Description line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillomar reads a servo's eight parameters, lets you edit them and writes
them back, restores the defaults of the servo's model, sends test pulse
widths while a gauge shows the commanded angle, and saves and loads
parameter files. It also upgrades the firmware of the LCD programming card.")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hicolor-icon-theme)

# The console program beside the window (cmake/install.cmake installs it with
# its manual page and bash completion).
string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION "
The package also holds quillomar-cli, which does the same work from a
terminal or a script, on many servos at once, with JSON output.")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS bash-completion)

# The face that stands in for the form's Windows font (app/startup.cpp); it
# also has the glyphs of the Chinese and Japanese translations.
set(QUILLOMAR_FONT_DEPENDS "fonts-wqy-microhei")

# Runtime libraries come from the linked libraries (dpkg-shlibdeps, in
# dpkg-dev), which CPack adds to the list above. Without it, name the Qt 5
# libraries the program links. The package is built on Qt 5, Debian 12's Qt
# for desktop programs.
if(NOT QUILLOMAR_QT_VERSION STREQUAL "5")
    message(STATUS "Qt ${QUILLOMAR_QT_VERSION} build: the Debian package is made from a Qt 5 build")
endif()
find_program(QUILLOMAR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUILLOMAR_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUILLOMAR_FONT_DEPENDS}")
else()
    message(STATUS "dpkg-shlibdeps not found: the package lists its Qt 5 dependencies by hand")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt5core5a (>= 5.15.1), libqt5gui5 (>= 5.15.1) | libqt5gui5-gles (>= 5.15.1), libqt5widgets5 (>= 5.15.1), libqt5serialport5 (>= 5.15.1), libc6, libstdc++6, libgcc-s1, ${QUILLOMAR_FONT_DEPENDS}")
endif()

# --- udev rule for USB-serial adapters -------------------------------------
# The maintainer scripts have udev read the rule (cmake/install.cmake) and
# apply it to the adapters plugged in already; they do nothing where udev
# does not run.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${QUILLOMAR_PACKAGING_DIR}/debian/postinst;${QUILLOMAR_PACKAGING_DIR}/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The same bytes from every build of a commit: cpack stamps the archive
# members with SOURCE_DATE_EPOCH, the commit's time unless the caller gives
# one (cmake/version.cmake).
set(QUILLOMAR_CPACK_CONFIG ${CMAKE_BINARY_DIR}/CPackQuillomar.cmake)
file(CONFIGURE OUTPUT ${QUILLOMAR_CPACK_CONFIG} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @QUILLOMAR_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${QUILLOMAR_CPACK_CONFIG})

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "\\\\.user$")

include(CPack)
