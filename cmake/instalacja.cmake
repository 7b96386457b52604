# Installation as a desktop program and the Debian package.
#
#   cmake --install build --prefix ~/.local
#   cpack --config build/CPackConfig.cmake -G DEB -B build/pakiet
#
# tools/pakiet.sh does the latter in a Release build of its own and checks
# the package with lintian.

include(GNUInstallDirs)

# Identifier shared by the desktop entry and the AppStream metadata; the two
# file names must follow it.
set(WYLICZAK_ID pl.wyliczak.Wyliczak)

install(TARGETS wyliczak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/${WYLICZAK_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${WYLICZAK_METAINFO}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The icon at every size of the theme, drawn by tools/rysuj_grafike.py.
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/dist/ikony/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "wyliczak.png" PATTERN "wyliczak.svg")
endif()

set(WYLICZAK_OPIEKUN "Wyliczak <wyliczak@example.org>" CACHE STRING
    "Maintainer of the Debian package and author of its changelog entry, \"Name <e-mail>\"")

# The man pages, English and Polish, and the package's changelog, compressed
# as Debian keeps them (gzip -9, no name or time inside, so that a build
# gives the same bytes every time).
find_program(WYLICZAK_GZIP gzip)
set(_dokumenty ${PROJECT_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/man/wyliczak.1 ${_dokumenty}/man/wyliczak.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/man/wyliczak.pl.1 ${_dokumenty}/man/pl/wyliczak.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.in ${_dokumenty}/changelog @ONLY)
if(WYLICZAK_GZIP)
    foreach(_plik man/wyliczak.1 man/pl/wyliczak.1 changelog)
        execute_process(COMMAND ${WYLICZAK_GZIP} -9nkf ${_dokumenty}/${_plik})
    endforeach()
    set(_gz .gz)
endif()
install(FILES ${_dokumenty}/man/wyliczak.1${_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_dokumenty}/man/pl/wyliczak.1${_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
install(FILES ${_dokumenty}/changelog${_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence as Debian describes it, pointing to its common copy of the GPL.
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
unset(_dokumenty)
unset(_gz)

set(CPACK_PACKAGE_NAME wyliczak)
set(CPACK_PACKAGE_VENDOR "Wyliczak")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${WYLICZAK_OPIEKUN})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "blood alcohol calculator in per mille")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
if(NOT CPACK_GENERATOR)
    if(UNIX AND NOT APPLE)
        set(CPACK_GENERATOR DEB)
    else()
        set(CPACK_GENERATOR ZIP)
    endif()
endif()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WYLICZAK_OPIEKUN})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends is computed by dpkg-shlibdeps from the libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (buttons of the file dialogs, the print dialog) in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The folders that dpkg makes, with the rights it gives them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Wyliczak estimates the blood alcohol concentration of one drinker during
one party. From the drinker's sex, weight and height and from every drink
(volume, alcohol content, start, drinking and absorption time) it simulates
the party minute by minute and shows the concentration until sober, coloured
against a country's legal limit, or tells how many portions of a drink can
still be drunk to be sober by a chosen hour. Polish user interface.")

include(CPack)
