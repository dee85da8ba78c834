# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows build scripts; sourced, not run.

# The folder with the Qt source archives.
win_sources() {
    if [[ -n ${QUILLOMAR_WIN_SOURCES:-} ]]; then
        echo "$QUILLOMAR_WIN_SOURCES"
    elif [[ -d "$repo/../shared/third_party" ]]; then
        (cd "$repo/../shared/third_party" && pwd)
    else
        echo /work/shared/third_party
    fi
}

# Where built Qt is kept between runs, outside any checkout.
win_cache() {
    echo "${QUILLOMAR_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillomar-win}"
}
