# SPDX-License-Identifier: MIT
# What "cmake --install" puts where, and the Debian package made from it with cpack.
include(GNUInstallDirs)

set(TIPPORA_HOMEPAGE "https://kestrow.com/tippora" CACHE STRING "The program's home page, named in the metainfo")
# The metainfo's screenshot: this file of the source tree, as published below the home page.
set(TIPPORA_SCREENSHOT resources/screenshots/tippora.png)

set(generated ${CMAKE_BINARY_DIR}/resources)
configure_file(resources/${TIPPORA_APP_ID}.metainfo.xml.in ${generated}/${TIPPORA_APP_ID}.metainfo.xml @ONLY)
configure_file(resources/tippora.6.in ${generated}/tippora.6 @ONLY)
# Man pages are kept compressed; -n leaves the time out, so the same page gives the same bytes.
add_custom_command(OUTPUT ${generated}/tippora.6.gz
    COMMAND gzip -9 -n -c ${generated}/tippora.6 > ${generated}/tippora.6.gz
    DEPENDS ${generated}/tippora.6
    COMMENT "Compressing the man page")
add_custom_target(tippora_man_page ALL DEPENDS ${generated}/tippora.6.gz)

# <prefix>/share/tippora is also what tells the program that it runs installed.
install(TARGETS tippora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/tipporalite.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/tippora)
install(FILES resources/${TIPPORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TIPPORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TIPPORA_ICON_FOLDER}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${generated}/tippora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Under the name Debian gives a package's licence.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tippora RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tippora)
set(CPACK_PACKAGE_VENDOR Kestrow)
set(CPACK_PACKAGE_CONTACT "Kestrow <tippora@kestrow.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws tips for the 6 From 49 lottery")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tippora is a desktop program for players of the 6 From 49 number lottery: it draws normal and "
    "system tips on a keypad of the 49 numbers, keeps ten rows of base numbers and ten rows of "
    "favourite numbers, prints the favourites on one page, and keeps a bankroll of stakes and winnings.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TIPPORA_HOMEPAGE})
# The libraries come from the binary; the fonts its pictures and texts are drawn in do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt SQL loads its SQLite driver as a plugin, which the library scan cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, libqt6sql6-sqlite")
include(CPack)
