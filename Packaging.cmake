# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that CPack builds from the installation: `cpack -G DEB` in a build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zevo)
set(CPACK_PACKAGE_VENDOR "ZEVO developers")
set(CPACK_PACKAGE_CONTACT "ZEVO developers <zevo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The shared libraries come from dpkg-shlibdeps; the rest is loaded at run time: the offscreen
# platform that zevoc paints on, and the fonts of the window and the grid label.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
include(CPack)
