# SPDX-License-Identifier: GPL-3.0-or-later
# The window's translations: translations/quillomar_<language>.ts, built by
# lrelease into .qm files and compiled into quillomar_window as the resource
# :/i18n. Only lrelease is needed to build; lupdate refreshes the .ts files
# from the code on request:
#   cmake --build build --target update_translations
# The languages, in the order the program offers them: the one list. The
# code gets it as QUILLOMAR_LANGUAGES, the scripts (tools/screenshots.sh,
# tools/windows/build.sh) read it from the build's quillomar-languages.txt.
set(QUILLOMAR_LANGUAGES zh_CN de es fr ja)
foreach(language ${QUILLOMAR_LANGUAGES})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/translations/quillomar_${language}.ts)
        message(FATAL_ERROR "translations/quillomar_${language}.ts is missing for the language ${language}")
    endif()
endforeach()
list(JOIN QUILLOMAR_LANGUAGES "\n" _languages_lines)
file(WRITE ${PROJECT_BINARY_DIR}/quillomar-languages.txt.in "${_languages_lines}\n")
configure_file(${PROJECT_BINARY_DIR}/quillomar-languages.txt.in ${PROJECT_BINARY_DIR}/quillomar-languages.txt COPYONLY)
list(JOIN QUILLOMAR_LANGUAGES "," _languages_joined)
set_source_files_properties(app/translations.cpp PROPERTIES
                            COMPILE_DEFINITIONS QUILLOMAR_LANGUAGES="${_languages_joined}")

if(QUILLOMAR_QT_VERSION STREQUAL "5")
    find_package(Qt5LinguistTools QUIET)
    set(_lrelease_target Qt5::lrelease)
    set(_lupdate_target Qt5::lupdate)
else()
    find_package(Qt6 QUIET COMPONENTS LinguistTools)
    set(_lrelease_target Qt6::lrelease)
    set(_lupdate_target Qt6::lupdate)
endif()

# A Qt built without its tools (the Windows cross build's) takes the host's:
# -DQUILLOMAR_LRELEASE=/usr/lib/qt5/bin/lrelease, found there by itself.
if(TARGET ${_lrelease_target})
    set(_lrelease_default $<TARGET_FILE:${_lrelease_target}>)
else()
    find_program(_lrelease_found NAMES lrelease lrelease-qt5
                 PATHS /usr/lib/qt5/bin /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_DEFAULT_PATH)
    set(_lrelease_default ${_lrelease_found})
endif()
set(QUILLOMAR_LRELEASE "${_lrelease_default}" CACHE STRING "lrelease that builds the translations")
if(NOT QUILLOMAR_LRELEASE)
    message(FATAL_ERROR "lrelease not found: install Qt's LinguistTools (Debian: qttools5-dev-tools for "
                        "Qt 5, qt6-l10n-tools for Qt 6) or give -DQUILLOMAR_LRELEASE=<path>")
endif()

set(_ts_dir ${PROJECT_SOURCE_DIR}/translations)
set(_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(_qrc ${_qm_dir}/quillomar_translations.qrc)
set(_qrc_entries "")
set(_qm_files "")
set(_ts_files "")
foreach(language ${QUILLOMAR_LANGUAGES})
    set(ts ${_ts_dir}/quillomar_${language}.ts)
    set(qm ${_qm_dir}/quillomar_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_qm_dir}
        COMMAND ${QUILLOMAR_LRELEASE} -silent -removeidentical ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND _qm_files ${qm})
    list(APPEND _ts_files ${ts})
    string(APPEND _qrc_entries "        <file>quillomar_${language}.qm</file>\n")
endforeach()
file(WRITE ${_qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/i18n\">\n${_qrc_entries}    </qresource>\n</RCC>\n")
configure_file(${_qrc}.in ${_qrc} COPYONLY)

# rcc by hand: AUTORCC would list the .qm files before lrelease made them.
set(_qrc_cpp ${_qm_dir}/qrc_quillomar_translations.cpp)
add_custom_command(OUTPUT ${_qrc_cpp}
    COMMAND Qt${QUILLOMAR_QT_VERSION}::rcc ${CMAKE_AUTORCC_OPTIONS} -name quillomar_translations ${_qrc} -o ${_qrc_cpp}
    DEPENDS ${_qrc} ${_qm_files} VERBATIM)
set_source_files_properties(${_qrc_cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_AUTORCC ON GENERATED ON)
set(QUILLOMAR_TRANSLATION_SOURCES ${_qrc_cpp})

# The .ts files in the source tree, refreshed from every marked text of the
# window (its contexts "MainWindow", "Accessibility" and "Help", the last
# also in the library's hints of servo/porterror.cpp, which the command line
# shows untranslated); obsolete entries are dropped.
if(TARGET ${_lupdate_target})
    add_custom_target(update_translations
        COMMAND $<TARGET_FILE:${_lupdate_target}> -no-obsolete -locations none
                ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/ui
                ${PROJECT_SOURCE_DIR}/servo/porterror.cpp -ts ${_ts_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endif()
