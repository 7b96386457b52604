# Builds the form that uic compiles: the Designer template with
# @STRONA_start@ replaced by the XML-escaped text of strony/start.html and
# @WERSJA@ by the program's version. The other pages are written, as the
# form would hold them, to <name>.html in STRONY_WYJSCIE, and their browsers
# are filled from there when first shown: setting them all at start takes a
# good part of the first window's time.
# Run as: cmake -DSZABLON=... -DSTRONY=... -DLICENCJA=... -DWERSJA=... -DWYJSCIE=...
#         -DSTRONY_WYJSCIE=... -P zloz_formularz.cmake

# Plain text in quoted arguments: the @...@ markers are not variable references.
cmake_policy(SET CMP0053 NEW)

# The project's web pages. Every link of the pages comes from here, written
# into them as @ADRES_<role>@.
set(ADRES_STRONA "https://wyliczak.example.org/")
set(ADRES_FORUM "${ADRES_STRONA}forum/")
set(ADRES_RSS "${ADRES_STRONA}forum/rss.xml")

function(wyliczak_xml_escape zmienna tekst)
    string(REPLACE "&" "&amp;" tekst "${tekst}")
    string(REPLACE "<" "&lt;" tekst "${tekst}")
    string(REPLACE ">" "&gt;" tekst "${tekst}")
    string(REPLACE "\"" "&quot;" tekst "${tekst}")
    set(${zmienna} "${tekst}" PARENT_SCOPE)
endfunction()

# The licence page shows COPYING from its title to the end of section 17, one
# paragraph per line. The text is handled as one string throughout: it holds
# semicolons, which a CMake list would split on.
function(wyliczak_licencja zmienna plik)
    file(READ "${plik}" tekst)
    string(REPLACE "\r" "" tekst "${tekst}")
    string(FIND "${tekst}" "GNU GENERAL PUBLIC LICENSE" poczatek)
    string(FIND "${tekst}" "END OF TERMS AND CONDITIONS" koniec)
    if(poczatek LESS 0 OR koniec LESS poczatek)
        message(FATAL_ERROR "${plik} is not the plain-text GNU GPL")
    endif()
    # Whole lines only: back from the title to the start of its line (the
    # title is indented) and from the end marker to the end of the line before.
    string(SUBSTRING "${tekst}" 0 ${poczatek} przed)
    string(FIND "${przed}" "\n" poczatek REVERSE)
    math(EXPR poczatek "${poczatek} + 1")
    string(SUBSTRING "${tekst}" 0 ${koniec} tekst)
    string(FIND "${tekst}" "\n" koniec REVERSE)
    math(EXPR dlugosc "${koniec} - ${poczatek}")
    string(SUBSTRING "${tekst}" ${poczatek} ${dlugosc} tekst)
    string(REGEX REPLACE "\n+$" "" tekst "${tekst}")

    string(REPLACE "&" "&amp;" tekst "${tekst}")
    string(REPLACE "<" "&lt;" tekst "${tekst}")
    string(REPLACE ">" "&gt;" tekst "${tekst}")
    # The plain text is laid out with blanks (the centred title, indented
    # section numbers), so the paragraphs keep them.
    set(akapit "<p style=\" margin-top:0px; margin-bottom:0px; white-space:pre-wrap; font-family:'Sans Serif'; font-size:10pt;\">")
    set(pusty "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; font-family:'Sans Serif'; font-size:10pt;\"><br /></p>")
    string(REPLACE "\n" "</p>\n${akapit}" tekst "${tekst}")
    string(REPLACE "${akapit}</p>" "${pusty}" tekst "${akapit}${tekst}</p>")
    set(${zmienna} "${tekst}" PARENT_SCOPE)
endfunction()

foreach(rola STRONA FORUM RSS)
    wyliczak_xml_escape(adres_${rola} "${ADRES_${rola}}")
endforeach()
wyliczak_licencja(licencja "${LICENCJA}")

file(READ "${SZABLON}" formularz)
file(GLOB strony "${STRONY}/*.html")
foreach(strona IN LISTS strony)
    get_filename_component(nazwa "${strona}" NAME_WE)
    file(READ "${strona}" tresc)
    # A page in plain rich text (no qrichtext marker) would show the file's
    # last line end as a blank after its last paragraph.
    string(STRIP "${tresc}" tresc)
    foreach(rola STRONA FORUM RSS)
        string(REPLACE "@ADRES_${rola}@" "${adres_${rola}}" tresc "${tresc}")
    endforeach()
    string(REPLACE "@LICENCJA_GPL@" "${licencja}" tresc "${tresc}")
    if(tresc MATCHES "@ADRES_[A-Z_]*@")
        message(FATAL_ERROR "${strona}: unknown address ${CMAKE_MATCH_0}")
    endif()
    if(NOT nazwa STREQUAL "start")
        file(WRITE "${STRONY_WYJSCIE}/${nazwa}.html.tmp" "${tresc}")
        file(COPY_FILE "${STRONY_WYJSCIE}/${nazwa}.html.tmp" "${STRONY_WYJSCIE}/${nazwa}.html" ONLY_IF_DIFFERENT)
        file(REMOVE "${STRONY_WYJSCIE}/${nazwa}.html.tmp")
        continue()
    endif()
    wyliczak_xml_escape(tresc "${tresc}")
    string(REPLACE "@STRONA_${nazwa}@" "${tresc}" formularz "${formularz}")
endforeach()
# The pages filled when shown, and pages not written yet, leave their
# browsers empty in the form.
string(REGEX REPLACE "@STRONA_[a-z_]+@" "" formularz "${formularz}")
string(REPLACE "@WERSJA@" "${WERSJA}" formularz "${formularz}")
file(WRITE "${WYJSCIE}.tmp" "${formularz}")
file(COPY_FILE "${WYJSCIE}.tmp" "${WYJSCIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${WYJSCIE}.tmp")
