# The model library and the programs that test it must not reach Qt Gui or
# Qt Widgets. Checked twice: here, on the libraries the targets link, at
# configure time; and by a test that reads the shared libraries the built
# test programs need, so an indirect dependency cannot slip in either.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(wyliczak_sprawdz_zaleznosci cel)
        get_target_property(biblioteki ${cel} LINK_LIBRARIES)
        foreach(biblioteka IN LISTS biblioteki)
            if(biblioteka MATCHES "Qt6::(Gui|Widgets)|wyliczak_core")
                message(FATAL_ERROR "${cel} links ${biblioteka}: the model side links Qt Core only")
            endif()
        endforeach()
    endfunction()
    wyliczak_sprawdz_zaleznosci(wyliczak_model)
    foreach(nazwa IN LISTS WYLICZAK_TESTY_MODELU)
        wyliczak_sprawdz_zaleznosci(${nazwa})
    endforeach()

    if(UNIX AND NOT APPLE)
        set(programy)
        foreach(nazwa IN LISTS WYLICZAK_TESTY_MODELU)
            list(APPEND programy $<TARGET_FILE:${nazwa}>)
        endforeach()
        add_test(NAME granica_modelu
            COMMAND ${CMAKE_COMMAND} "-DPROGRAMY=${programy}" -DMODEL=${PROJECT_SOURCE_DIR}/src/model
                    -P ${CMAKE_CURRENT_LIST_FILE})
    endif()
    return()
endif()

# No source of the model includes a header of the form's side.
file(GLOB zrodla_modelu ${MODEL}/*.cpp ${MODEL}/*.h)
if(NOT zrodla_modelu)
    message(FATAL_ERROR "no sources in ${MODEL}")
endif()
foreach(zrodlo IN LISTS zrodla_modelu)
    file(STRINGS ${zrodlo} wlaczone REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](form/|app/|ui_|QtWidgets|QtGui)")
    if(wlaczone)
        message(FATAL_ERROR "${zrodlo} includes the form's side: ${wlaczone}")
    endif()
endforeach()

find_program(READELF readelf)
if(NOT READELF)
    message(FATAL_ERROR "readelf not found")
endif()
foreach(program IN LISTS PROGRAMY)
    execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE sekcja RESULT_VARIABLE wynik)
    if(NOT wynik EQUAL 0)
        message(FATAL_ERROR "readelf failed on ${program}")
    endif()
    if(NOT sekcja MATCHES "libQt6Core")
        message(FATAL_ERROR "${program}: no libQt6Core among its libraries, so this check reads nothing")
    endif()
    if(sekcja MATCHES "libQt6(Gui|Widgets)")
        message(FATAL_ERROR "${program} needs Qt Gui or Qt Widgets:\n${sekcja}")
    endif()
endforeach()
