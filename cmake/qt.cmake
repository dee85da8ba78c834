# SPDX-License-Identifier: GPL-3.0-or-later
# quillomar_find_qt(<component>...): finds Qt 5.15 or Qt 6.4 and newer, as
# chosen with -DQUILLOMAR_QT_VERSION=5|6 (default 5). Either way the targets
# link Qt's versionless names (Qt::Core ...).
set(QUILLOMAR_QT_VERSION 5 CACHE STRING "Qt major version to build against: 5 or 6")
set_property(CACHE QUILLOMAR_QT_VERSION PROPERTY STRINGS 5 6)

macro(quillomar_find_qt)
    if(QUILLOMAR_QT_VERSION STREQUAL "5")
        find_package(Qt5 5.15 REQUIRED COMPONENTS ${ARGN})
    elseif(QUILLOMAR_QT_VERSION STREQUAL "6")
        find_package(Qt6 6.4 REQUIRED COMPONENTS ${ARGN})
    else()
        message(FATAL_ERROR "QUILLOMAR_QT_VERSION must be 5 or 6, not '${QUILLOMAR_QT_VERSION}'")
    endif()
endmacro()
