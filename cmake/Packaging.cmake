# A Debian package of the installed game (scripts/package.sh). The libraries it needs are found by
# dpkg-shlibdeps from what the program links; data the program reads from other packages at run time
# is listed here.
# What the game loads at run time that no linked library names: the text font, SDL (opened when a window
# or a sound device is first needed, so headless runs start without it), and the GL and EGL dispatch
# libraries libepoxy opens when the window starts.
set(GRIDLIGHT_DEB_DATA_PACKAGES fonts-wqy-microhei libsdl2-2.0-0 libgl1 libegl1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridlight)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Gridlight developers <developers@gridlight.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D car-racing game against computer-driven opponents")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Race up to ten computer-driven opponents on eight tracks, climb a ladder\n"
       "of fifty levels, win coins and buy faster cars and driver avatars. The\n"
       "game also runs headless with a bot at the wheel, for tests and benchmarks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN GRIDLIGHT_DEB_DATA_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
