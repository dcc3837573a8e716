# Where an installed game keeps its files, below the install prefix (Debian's layout for games). The
# program finds its data from its own folder through GRIDLIGHT_DATA_FROM_PROGRAM, so an installed or
# unpacked game works from any prefix. A build tree gets an `assets` link to the source tree's data
# beside its programs instead.
set(GRIDLIGHT_INSTALL_BINDIR games)
set(GRIDLIGHT_INSTALL_DATADIR share/games/gridlight)
file(RELATIVE_PATH GRIDLIGHT_DATA_FROM_PROGRAM "/prefix/${GRIDLIGHT_INSTALL_BINDIR}"
     "/prefix/${GRIDLIGHT_INSTALL_DATADIR}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)
