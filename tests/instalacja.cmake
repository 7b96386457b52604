# Checks of the desktop integration.
#
# Included by tests/CMakeLists.txt it registers the tests; run with -P it is
# the test itself: it installs the build into a scratch prefix and checks that
# the desktop entry, the icon, the AppStream file and the binary fit together.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    if(NOT UNIX OR APPLE)
        return()
    endif()
    set(_dist ${PROJECT_SOURCE_DIR}/dist)

    # The validators are looked up when the test runs, so a tool installed
    # later is used without reconfiguring; exit code 77 marks it as missing.
    add_test(NAME desktop_file_validate
        COMMAND sh -c "command -v desktop-file-validate >/dev/null || exit 77; exec desktop-file-validate \"$1\""
                sh ${_dist}/pl.wyliczak.Wyliczak.desktop)
    set_tests_properties(desktop_file_validate PROPERTIES
        SKIP_RETURN_CODE 77
        # Hints count too: a missing main category hides the program in menus.
        FAIL_REGULAR_EXPRESSION ": (error|warning|hint):")

    add_test(NAME appstream_validate
        COMMAND sh -c "command -v appstreamcli >/dev/null || exit 77; exec appstreamcli validate --no-net \"$1\""
                sh ${WYLICZAK_METAINFO})
    set_tests_properties(appstream_validate PROPERTIES SKIP_RETURN_CODE 77)

    add_test(NAME instalacja
        COMMAND ${CMAKE_COMMAND}
            -DBUDOWA=${CMAKE_BINARY_DIR}
            -DKONFIGURACJA=$<CONFIG>
            -DCEL=${CMAKE_CURRENT_BINARY_DIR}/proba_instalacji
            -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(instalacja PROPERTIES TIMEOUT 120)
    unset(_dist)
    return()
endif()

# ------------------------------------------------------------ test mode ---

function(blad)
    string(JOIN "" tekst ${ARGN})
    message(FATAL_ERROR "${tekst}")
endfunction()

function(wartosc_klucza plik klucz wynik)
    file(STRINGS ${plik} linie REGEX "^${klucz}=")
    list(LENGTH linie ile)
    if(NOT ile EQUAL 1)
        blad("${plik}: expected one ${klucz}= line, found ${ile}")
    endif()
    string(REGEX REPLACE "^${klucz}=" "" linie "${linie}")
    set(${wynik} "${linie}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${CEL})
set(polecenie ${CMAKE_COMMAND} --install ${BUDOWA} --prefix ${CEL})
if(KONFIGURACJA)
    list(APPEND polecenie --config ${KONFIGURACJA})
endif()
execute_process(COMMAND ${polecenie} RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
if(NOT wynik EQUAL 0)
    blad("cmake --install failed (${wynik}):\n${wyjscie}")
endif()

# The desktop entry: exactly one, starting an installed program and naming an
# icon that the hicolor theme holds at 48x48.
file(GLOB wpisy ${CEL}/share/applications/*.desktop)
list(LENGTH wpisy ile)
if(NOT ile EQUAL 1)
    blad("expected one desktop entry in share/applications, found: ${wpisy}")
endif()
get_filename_component(id_wpisu ${wpisy} NAME)
string(REGEX REPLACE "\\.desktop$" "" id_programu ${id_wpisu})

wartosc_klucza(${wpisy} Exec exec)
string(REGEX REPLACE " .*" "" program "${exec}")
if(NOT EXISTS ${CEL}/bin/${program} OR IS_DIRECTORY ${CEL}/bin/${program})
    blad("Exec=${exec} names ${program}, which is not installed in bin/")
endif()
file(GLOB binaria ${CEL}/bin/*)
if(NOT binaria STREQUAL "${CEL}/bin/${program}")
    blad("bin/ should hold only ${program}, it holds: ${binaria}")
endif()

wartosc_klucza(${wpisy} Icon ikona)
set(plik_ikony ${CEL}/share/icons/hicolor/48x48/apps/${ikona}.png)
if(NOT EXISTS ${plik_ikony})
    blad("Icon=${ikona} but ${plik_ikony} is not installed")
endif()
# PNG signature, then IHDR: width, height (big-endian), bit depth, colour type.
file(READ ${plik_ikony} naglowek LIMIT 26 HEX)
if(NOT naglowek MATCHES "^89504e470d0a1a0a0000000d49484452")
    blad("${plik_ikony} is not a PNG file")
endif()
string(SUBSTRING "${naglowek}" 32 20 wymiary)
if(NOT wymiary STREQUAL "00000030000000300806")
    blad("${plik_ikony} must be a 48x48 8-bit RGBA PNG, IHDR starts with ${wymiary}")
endif()

# The AppStream file: named after its id, which matches the desktop entry.
set(plik_metainfo ${CEL}/share/metainfo/${id_programu}.metainfo.xml)
if(NOT EXISTS ${plik_metainfo})
    blad("no ${id_programu}.metainfo.xml in share/metainfo for the desktop entry ${id_wpisu}")
endif()
file(READ ${plik_metainfo} metainfo)
if(NOT metainfo MATCHES "<id>${id_programu}</id>")
    blad("${plik_metainfo}: the <id> is not ${id_programu}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${id_wpisu}</launchable>")
    blad("${plik_metainfo}: no launchable for ${id_wpisu}")
endif()
if(NOT metainfo MATCHES "<binary>${program}</binary>")
    blad("${plik_metainfo}: does not provide the binary ${program}")
endif()

if(NOT EXISTS ${CEL}/share/doc/wyliczak/copyright)
    blad("the licence is not installed as share/doc/wyliczak/copyright")
endif()

# AppStream's own check of the installed tree, when the tool is there.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${CEL}
        RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
    if(NOT wynik EQUAL 0)
        blad("appstreamcli validate-tree failed:\n${wyjscie}")
    endif()
else()
    message(STATUS "appstreamcli not found, installed tree not validated by it")
endif()
file(REMOVE_RECURSE ${CEL})
message(STATUS "installed tree is consistent: ${id_wpisu}, bin/${program}, icon ${ikona}")
