# Installing like a desktop program: the program and the command line in bin/, the manual in
# share/torvesaplus/ (where the program looks for it, ../share/torvesaplus from its folder), the
# menu entry and the icon where desktops look for them; and a Debian package (cpack -G DEB).
include(GNUInstallDirs)
install(TARGETS torvesaplus torvesa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TORVESA_MANUAL} DESTINATION ${CMAKE_INSTALL_DATADIR}/torvesaplus)
install(FILES ${PROJECT_SOURCE_DIR}/resources/torvesaplus.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/torvesaplus.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "torvesaplus")
set(CPACK_PACKAGE_VENDOR "TORVESAPLUS")
set(CPACK_PACKAGE_CONTACT "TORVESAPLUS <torvesaplus@torvesaplus.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euromillones bets: develop, filter and reduce with a guarantee")
set(CPACK_PACKAGE_DESCRIPTION "A desktop tool for Euromillones players, in Spanish and English: it develops the marked numbers into every bet, filters them, reduces them to a covering set with a guarantee and gives each bet its stars. Includes the command line torvesa.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# The shared libraries' packages come from dpkg-shlibdeps; the rest is loaded at run time: the
# platform plugins and Qt's own translations. Qt PDF (the program's manual viewer) is named too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libqt6pdfwidgets6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
