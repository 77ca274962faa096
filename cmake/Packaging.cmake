# Installation into /usr and the Debian package: cpack -G DEB in the build
# folder makes zenoval_<version>_amd64.deb.
include(GNUInstallDirs)

install(TARGETS zenoval RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/org.zenoval.Zenoval.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/org.zenoval.Zenoval.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zenoval.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zenoval-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zenoval.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenoval)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zenoval")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lehrprogramm zur Wahrscheinlichkeitsrechnung")
set(CPACK_PACKAGE_DESCRIPTION
    "Zenoval zeigt im Unterricht Glücksrad, Nagelbrett, Binomialverteilung, den Übergang zur Normalverteilung und die Normalverteilung. Die Bilder lassen sich kopieren, als JPEG speichern und drucken.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zenoval <zenoval@example.org>")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Declared by hand (Debian 12 names), so that the package does not depend on
# which build tools are present: Qt with its display plugins and German
# translations, libjpeg, libX11 and the fonts the pictures are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.36), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libjpeg62-turbo (>= 1:2.1), libx11-6, fonts-liberation2, qt6-translations-l10n")
include(CPack)
