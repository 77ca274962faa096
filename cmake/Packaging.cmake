# Installation into /usr and the Debian package: cpack -G DEB in the build
# folder makes zenoval_<version>_<architecture>.deb, the architecture being
# the one dpkg names for this machine.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

install(TARGETS zenoval RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compiler's notes (.comment) are of no use in an installed program.
if(CMAKE_OBJCOPY)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zenoval\"
                                RESULT_VARIABLE result)
                if(result)
                  message(FATAL_ERROR \"objcopy could not remove .comment from zenoval\")
                endif()")
endif()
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

# Licence, changelog and manual page, gzipped as Debian wants them (-n: no
# time stamp, so that the package is the same on every build).
set(ZENOVAL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zenoval)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${ZENOVAL_DOC_DIR})
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(doc changelog zenoval.1 zenoval.en.1)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${doc}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
                     COMMAND ${GZIP_PROGRAM} -9n -c ${PROJECT_SOURCE_DIR}/packaging/${doc}
                             > ${PROJECT_BINARY_DIR}/packaging/${doc}.gz
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc}
                     VERBATIM)
endforeach()
add_custom_target(zenoval_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                                           ${PROJECT_BINARY_DIR}/packaging/zenoval.1.gz
                                           ${PROJECT_BINARY_DIR}/packaging/zenoval.en.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${ZENOVAL_DOC_DIR})
# The manual page speaks as the program does (LanguageOfLocale): German for a
# locale "de…" and for the neutral C or POSIX or none, English for every
# other. man reads /usr/share/man/<ll>/man1 for a locale of the language ll and
# falls back to man1, which is all it reads under C and POSIX: so man1 holds
# the German page (also found under de), en/man1 the English one, and the
# folder of every other language with a locale on Debian a link to it.
install(FILES ${PROJECT_BINARY_DIR}/packaging/zenoval.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/zenoval.en.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1 RENAME zenoval.1.gz)
set(ZENOVAL_ENGLISH_MAN_LANGUAGES
    aa af agr ak am an anp ar as ast ayc az be bem ber bg bhb bho bi bn bo br
    brx bs byn ca ce chr ckb cmn crh cs csb cv cy da doi dsb dv dz el eo es et
    eu fa ff fi fil fo fr fur fy ga gd gez gl gu gv ha hak he hi hif hne hr hsb
    ht hu hy ia id ig ik is it iu ja ka kab kk kl km kn ko kok ks ku kw ky lb lg
    li lij ln lo lt lv lzh mag mai mfe mg mhr mi miq mjw mk ml mn mni mnw mr ms
    mt my nan nb nds ne nhn niu nl nn nr nso oc om or os pa pap pl ps pt quz raj
    rif ro ru rw sa sah sat sc sd se sgs shn shs si sid sk sl sm so sq sr ss st
    sv sw syr szl ta tcy te tg th the ti tig tk tl tn to tpi tr ts tt ug uk unm
    ur uz ve vi wa wae wal wo xh yi yo yue yuw zh zu)
install(CODE "
  foreach(language ${ZENOVAL_ENGLISH_MAN_LANGUAGES})
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/\${language}/man1\")
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK ../../en/man1/zenoval.1.gz \"\${folder}/zenoval.1.gz\" SYMBOLIC)
  endforeach()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenoval)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zenoval")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lehrprogramm zur Wahrscheinlichkeitsrechnung")
# Lines of at most 80 characters: the package tools show them as they stand.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zenoval zeigt im Unterricht Glücksrad, Nagelbrett, Binomialverteilung,\n"
    "den Übergang zur Normalverteilung und die Normalverteilung. Die Bilder\n"
    "lassen sich kopieren, als JPEG, PDF, SVG oder PNG speichern und drucken,\n"
    "die Zahlen als CSV-Tabelle speichern; zenoval --export schreibt sie ohne\n"
    "Fenster, --zoom vergrößert die Fenster für einen Beamer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
find_program(DPKG_PROGRAM dpkg)
if(DPKG_PROGRAM)
  execute_process(COMMAND ${DPKG_PROGRAM} --print-architecture
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zenoval <zenoval@example.org>")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the program links come from dpkg-shlibdeps; what it only
# loads or reads at run time is named here: Qt's German translations and the
# fonts the pictures are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
