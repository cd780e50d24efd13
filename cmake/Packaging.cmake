# SPDX-License-Identifier: MIT
# What "cmake --install" puts where, and the Debian package made from it with cpack.

set(TIPPORA_HOMEPAGE "https://kestrow.com/tippora" CACHE STRING "The program's home page, named in the metainfo")
# The metainfo's screenshot: this file of the source tree, as published below the home page.
set(TIPPORA_SCREENSHOT resources/screenshots/tippora.png)

set(generated ${CMAKE_BINARY_DIR}/resources)
configure_file(resources/${TIPPORA_APP_ID}.metainfo.xml.in ${generated}/${TIPPORA_APP_ID}.metainfo.xml @ONLY)
configure_file(resources/tippora.1.in ${generated}/tippora.1 @ONLY)
configure_file(resources/tippora.de.1.in ${generated}/tippora.de.1 @ONLY)
# The package is made here from its own source, so Debian calls it native: its one changelog is
# changelog.gz, in Debian's format, and its version has no Debian revision.
configure_file(resources/changelog.in ${generated}/changelog @ONLY)
# Man pages and changelogs are kept compressed; -n leaves the time out, so the same text gives the
# same bytes.
foreach(text tippora.1 tippora.de.1 changelog)
    add_custom_command(OUTPUT ${generated}/${text}.gz
        COMMAND gzip -9 -n -c ${generated}/${text} > ${generated}/${text}.gz
        DEPENDS ${generated}/${text}
        COMMENT "Compressing ${text}")
endforeach()
add_custom_target(tippora_compressed ALL DEPENDS ${generated}/tippora.1.gz ${generated}/tippora.de.1.gz
                  ${generated}/changelog.gz)

# <prefix>/share/tippora is also what tells the program that it runs installed.
install(TARGETS tippora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where FileLayout looks for it from the bin folder.
install(TARGETS tippora_printing LIBRARY DESTINATION ${TIPPORA_MODULE_DIR})
install(FILES resources/tipporalite.hlp resources/tipporalite_de.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/tippora)
install(FILES resources/${TIPPORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TIPPORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TIPPORA_ICON_FOLDER}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${generated}/tippora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where "man -L de" looks, under the page's own name.
install(FILES ${generated}/tippora.de.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1 RENAME tippora.1.gz)
# Under the names Debian gives a package's licence and its changelog.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tippora RENAME copyright)
install(FILES ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tippora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tippora)
set(CPACK_PACKAGE_VENDOR Kestrow)
set(CPACK_PACKAGE_CONTACT "Kestrow <tippora@kestrow.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tips, tickets, draw history and checks for the 6 From 49 lottery")
# One line each, as Debian wants them: no longer than 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tippora is a desktop program for players of the 6 From 49 number lottery.\n"
    "It draws normal and system tips on a keypad of the 49 numbers, keeps ten\n"
    "rows of base numbers and ten rows of favourite numbers, prints the\n"
    "favourites on one page and keeps a bankroll of stakes and winnings.\n"
    ".\n"
    "It keeps a history of the drawn numbers, entered by hand or imported from\n"
    "CSV files, shows how often each number came up, checks tips against the\n"
    "draws of a date or a period, in the window or from the command line, and\n"
    "books their cost and winnings into the bankroll.\n"
    ".\n"
    "It keeps your tickets (up to twelve tips, a Superzahl, the draw days and the\n"
    "weeks they run), checks each against every draw it covers, books them into\n"
    "the bankroll and shows a summary of the bookings per year.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A helper for lottery players, not a game: the program in /usr/bin, where it also knows itself to be
# installed, its man page in section 1.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TIPPORA_HOMEPAGE})
# The libraries come from the binary; the fonts its pictures and texts are drawn in do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt SQL loads its SQLite driver as a plugin, which the library scan cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, libqt6sql6-sqlite")
# Qt's own texts (the standard buttons, the file dialog) in the desktop's language; without them the
# program runs, its own texts translated and Qt's in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
