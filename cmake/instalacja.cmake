# Installation as a desktop program and the Debian package.
#
#   cmake --install build --prefix ~/.local
#   cpack --config build/CPackConfig.cmake -G DEB -B build/pakiet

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
    install(FILES ${PROJECT_SOURCE_DIR}/src/form/grafika/wyliczak.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
endif()
# Debian looks for the licence under this name.
install(FILES ${PROJECT_SOURCE_DIR}/COPYING
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    RENAME copyright)

set(WYLICZAK_OPIEKUN "Wyliczak <wyliczak@localhost>" CACHE STRING
    "Maintainer of the Debian package, \"Name <e-mail>\"")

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
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Wyliczak estimates the blood alcohol concentration of one drinker during
one party. From the drinker's sex, weight and height and from every drink
(volume, alcohol content, start, drinking and absorption time) it simulates
the party minute by minute and shows the concentration until sober, coloured
against a country's legal limit, or tells how many portions of a drink can
still be drunk to be sober by a chosen hour. Polish user interface.")

include(CPack)
