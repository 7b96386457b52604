# The Debian package.
#
# Included by tests/CMakeLists.txt it registers the test; run with -P it is
# the test itself: it makes the package with CPack into a scratch folder,
# checks what it holds and what its control file says, and has lintian
# check it, failing on any error or warning. Skipped (77) where dpkg-deb,
# dpkg-shlibdeps or lintian is missing; tools/pakiet.sh installs them.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    if(NOT UNIX OR APPLE)
        return()
    endif()
    # The tools are looked up when the test runs, so that ones installed
    # later are used without reconfiguring.
    add_test(NAME pakiet
        COMMAND sh -c "for t in dpkg-deb dpkg-shlibdeps lintian; do command -v $t >/dev/null || { echo \"SKIP: $t is not installed (tools/pakiet.sh installs it)\"; exit 77; }; done; exec \"$@\""
            sh ${CMAKE_COMMAND}
            -DBUDOWA=${CMAKE_BINARY_DIR}
            -DCEL=${CMAKE_CURRENT_BINARY_DIR}/proba_pakietu
            -DWERSJA=${PROJECT_VERSION}
            -DOPIEKUN=${WYLICZAK_OPIEKUN}
            -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(pakiet PROPERTIES
        SKIP_RETURN_CODE 77
        TIMEOUT 600)
    return()
endif()

# ------------------------------------------------------------ test mode ---

function(blad)
    string(JOIN "" tekst ${ARGN})
    message(FATAL_ERROR "${tekst}")
endfunction()

file(REMOVE_RECURSE ${CEL})
execute_process(COMMAND cpack --config ${BUDOWA}/CPackConfig.cmake -G DEB -B ${CEL}
    RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
if(NOT wynik EQUAL 0)
    blad("cpack failed (${wynik}):\n${wyjscie}")
endif()
file(GLOB pakiety ${CEL}/*.deb)
list(LENGTH pakiety ile)
if(NOT ile EQUAL 1)
    blad("expected one .deb in ${CEL}, found: ${pakiety}")
endif()

# The control file.
execute_process(COMMAND dpkg-deb --field ${pakiety} Package Version Maintainer Recommends Depends
    OUTPUT_VARIABLE pola RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
    blad("dpkg-deb cannot read ${pakiety}")
endif()
foreach(oczekiwane "Package: wyliczak" "Version: ${WERSJA}" "Maintainer: ${OPIEKUN}"
                   "Recommends: qt6-translations-l10n")
    string(FIND "${pola}" "${oczekiwane}\n" gdzie)
    if(gdzie LESS 0)
        blad("the control file lacks \"${oczekiwane}\":\n${pola}")
    endif()
endforeach()
if(NOT pola MATCHES "\nDepends: [^\n]*libqt6widgets6")
    blad("Depends does not name Qt Widgets' library:\n${pola}")
endif()

# The files: the program, the menu entry, AppStream, the icon at every size
# of the theme and as SVG, both man pages, the changelog and the copyright.
execute_process(COMMAND dpkg-deb --contents ${pakiety} OUTPUT_VARIABLE spis)
set(potrzebne
    ./usr/bin/wyliczak
    ./usr/share/applications/pl.wyliczak.Wyliczak.desktop
    ./usr/share/metainfo/pl.wyliczak.Wyliczak.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/wyliczak.svg
    ./usr/share/man/man1/wyliczak.1.gz
    ./usr/share/man/pl/man1/wyliczak.1.gz
    ./usr/share/doc/wyliczak/changelog.gz
    ./usr/share/doc/wyliczak/copyright)
foreach(rozmiar 16 22 24 32 48 64 128 256 512)
    list(APPEND potrzebne ./usr/share/icons/hicolor/${rozmiar}x${rozmiar}/apps/wyliczak.png)
endforeach()
foreach(plik IN LISTS potrzebne)
    string(REGEX REPLACE "([.+])" "\\\\\\1" wzor "${plik}")
    if(NOT spis MATCHES "root/root +[0-9]+ [-0-9]+ [0-9:]+ ${wzor}\n")
        blad("the package does not hold ${plik} as a file of root:\n${spis}")
    endif()
endforeach()

# The copyright file points to Debian's copy of the licence instead of
# holding it; the program is stripped and built hardened.
file(REMOVE_RECURSE ${CEL}/rozpakowany)
execute_process(COMMAND dpkg-deb --extract ${pakiety} ${CEL}/rozpakowany RESULT_VARIABLE wynik)
file(READ ${CEL}/rozpakowany/usr/share/doc/wyliczak/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
   OR NOT copyright MATCHES "/usr/share/common-licenses/GPL-3"
   OR copyright MATCHES "TERMS AND CONDITIONS")
    blad("the copyright file is not a DEP-5 file pointing to the common GPL-3")
endif()

# Each icon of the theme is a PNG of its folder's size.
set(ikony ${CEL}/rozpakowany/usr/share/icons/hicolor)
foreach(rozmiar 16 22 24 32 48 64 128 256 512)
    set(ikona ${ikony}/${rozmiar}x${rozmiar}/apps/wyliczak.png)
    file(READ ${ikona} naglowek LIMIT 24 HEX)
    math(EXPR bok "${rozmiar}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" bok "${bok}")
    string(LENGTH "${bok}" dlugosc)
    while(dlugosc LESS 8)
        string(PREPEND bok 0)
        string(LENGTH "${bok}" dlugosc)
    endwhile()
    if(NOT naglowek MATCHES "^89504e470d0a1a0a0000000d49484452${bok}${bok}$")
        blad("${ikona} is not a ${rozmiar}x${rozmiar} PNG (header ${naglowek})")
    endif()
endforeach()
file(READ ${ikony}/scalable/apps/wyliczak.svg svg)
if(NOT svg MATCHES "<svg [^>]*viewBox=")
    blad("the scalable icon is not an SVG picture")
endif()

# Relocations resolved at start and then read-only (lintian only mentions
# their absence).
find_program(READELF readelf)
if(READELF)
    execute_process(COMMAND ${READELF} -dlW ${CEL}/rozpakowany/usr/bin/wyliczak OUTPUT_VARIABLE elf)
    if(NOT elf MATCHES "GNU_RELRO" OR NOT elf MATCHES "BIND_NOW")
        blad("usr/bin/wyliczak is not linked with -z relro -z now")
    endif()
endif()

# lintian: every error and warning fails, the information tags are shown.
execute_process(COMMAND lintian --display-info --tag-display-limit 0 ${pakiety}
    RESULT_VARIABLE wynik OUTPUT_VARIABLE raport ERROR_VARIABLE bledy_lintiana)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" zle "${raport}")
string(REGEX MATCHALL "(^|\n)I: [^\n]*" informacje "${raport}")
if(zle)
    blad("lintian reports errors or warnings:\n${raport}")
endif()
if(NOT wynik EQUAL 0 AND NOT wynik EQUAL 1)
    blad("lintian failed (${wynik}):\n${bledy_lintiana}")
endif()
string(REPLACE ";" "" informacje "${informacje}")
string(REGEX REPLACE "^\n" "" informacje "${informacje}")
message(STATUS "lintian: no error, no warning; information tags:\n${informacje}")
file(REMOVE_RECURSE ${CEL})
