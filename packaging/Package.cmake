# The Debian package: cpack -G DEB in the build folder (tools/make_deb.sh does the build and that step).
# Installing and packaging need only what is installed, not the tests and benches built first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_PACKAGE_NAME tallivo)
set(CPACK_PACKAGE_VENDOR Kestrowe)
set(CPACK_PACKAGE_CONTACT "Kestrowe <info@kestrowe.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household asset book (German) - privates Vermögensbuch")
set(CPACK_PACKAGE_DESCRIPTION
  "Tallivo keeps the asset book of a household in one SQLite file (*.kxb):\n"
  "assets and debts, income and expenses in a tree of categories, bookings\n"
  "with totals and charts, asset reports and evaluations, printed or saved\n"
  "as PDF, and bank statements imported from CSV, CAMT and MT940 files.\n"
  "The program speaks German.\n"
  "\n"
  "Tallivo führt das Vermögensbuch eines Haushalts in einer Datei.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.kestrowe.de/tallivo.htm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the linked libraries; what Qt loads at run time it cannot see: the SQLite
# driver (books and the help index) and Qt's German texts for the standard dialogs. The SVG icon
# engine comes with libqt6svg6, which the program links for its start page, so shlibdeps lists it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
# The update check talks HTTPS; printing without a printer needs the CUPS PDF printer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
