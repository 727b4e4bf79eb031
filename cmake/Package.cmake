# `cpack` in a build folder makes kunai_<version>_<arch>.deb, installing into /usr. Its library
# dependencies are read from what the game binary and the window front end link (dpkg-shlibdeps); the
# fonts the texts are drawn with are named by hand, since the game opens them by path.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kunai)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kunai developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Merge-and-defend game with ninjas")
set(CPACK_PACKAGE_DESCRIPTION
    "Hire ninjas onto the battlefield, drag two equal ninjas together to merge them\ninto a stronger one, and let the army fight the enemy waves on its own until\nthe boss of each stage falls.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum | fonts-dejavu-core")
set(KUNAI_PACKAGE_MAINTAINER "Kunai developers <kunai@localhost>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KUNAI_PACKAGE_MAINTAINER}")
include(CPack)
