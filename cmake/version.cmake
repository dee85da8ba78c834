# SPDX-License-Identifier: GPL-3.0-or-later
# The version a build states and the date it stamps into what it makes.
#
# QUILLOMAR_VERSION is project()'s version; a checkout whose tracked files
# differ from its commit is not a release and says so: 1.0.0-dirty.
#
# QUILLOMAR_SOURCE_DATE_EPOCH, in this order: the SOURCE_DATE_EPOCH of the
# environment; the commit's time; the file source-date-epoch, which git
# archive fills in (.gitattributes export-subst), for a tree without .git.
# Both are taken when CMake runs: configure again after committing.
set(QUILLOMAR_VERSION ${PROJECT_VERSION})
set(QUILLOMAR_SOURCE_DATE_EPOCH "")

find_package(Git QUIET)
set(_git_tree FALSE)
if(GIT_EXECUTABLE AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --is-inside-work-tree
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        RESULT_VARIABLE _git_result OUTPUT_QUIET ERROR_QUIET)
    if(_git_result EQUAL 0)
        set(_git_tree TRUE)
    endif()
endif()

if(_git_tree)
    # A fresh index first, or a file merely touched would count as changed.
    execute_process(COMMAND ${GIT_EXECUTABLE} update-index -q --refresh
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} diff-index --quiet HEAD --
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE _git_dirty)
    if(NOT _git_dirty EQUAL 0)
        set(QUILLOMAR_VERSION ${PROJECT_VERSION}-dirty)
    endif()
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(QUILLOMAR_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
elseif(_git_tree)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE QUILLOMAR_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
elseif(EXISTS ${PROJECT_SOURCE_DIR}/source-date-epoch)
    file(STRINGS ${PROJECT_SOURCE_DIR}/source-date-epoch QUILLOMAR_SOURCE_DATE_EPOCH LIMIT_COUNT 1)
endif()
if(NOT QUILLOMAR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(WARNING "no commit date and no source-date-epoch file: the packages carry today's date")
    string(TIMESTAMP QUILLOMAR_SOURCE_DATE_EPOCH "%s" UTC)
endif()
message(STATUS "Quillomar ${QUILLOMAR_VERSION}, source date ${QUILLOMAR_SOURCE_DATE_EPOCH}")

# No build folder or source folder in what the compiler writes, for the
# builds that are packed; debug builds keep them for the debugger.
set(_packed $<OR:$<CONFIG:Release>,$<CONFIG:MinSizeRel>>)
add_compile_options($<${_packed}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>
                    $<${_packed}:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>)
# No file times in the compiled resources.
set(CMAKE_AUTORCC_OPTIONS --format-version 1)
if(WIN32)
    # No link time in the PE headers.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
# For the scripts that pack a build (tools/windows/build.sh): the version,
# then the source date.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/quillomar-version.txt
    CONTENT "@QUILLOMAR_VERSION@\n@QUILLOMAR_SOURCE_DATE_EPOCH@\n" @ONLY)
