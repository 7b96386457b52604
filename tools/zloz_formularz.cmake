# Builds the form that uic compiles: the Designer template with every
# @STRONA_<name>@ replaced by the XML-escaped text of ui/strony/<name>.html.
# Run as: cmake -DSZABLON=... -DSTRONY=... -DLICENCJA=... -DWYJSCIE=... -P zloz_formularz.cmake

function(wyliczak_xml_escape zmienna tekst)
    string(REPLACE "&" "&amp;" tekst "${tekst}")
    string(REPLACE "<" "&lt;" tekst "${tekst}")
    string(REPLACE ">" "&gt;" tekst "${tekst}")
    string(REPLACE "\"" "&quot;" tekst "${tekst}")
    set(${zmienna} "${tekst}" PARENT_SCOPE)
endfunction()

file(READ "${SZABLON}" formularz)
file(GLOB strony "${STRONY}/*.html")
foreach(strona IN LISTS strony)
    get_filename_component(nazwa "${strona}" NAME_WE)
    file(READ "${strona}" tresc)
    wyliczak_xml_escape(tresc "${tresc}")
    string(REPLACE "@STRONA_${nazwa}@" "${tresc}" formularz "${formularz}")
endforeach()
# Pages not written yet leave their browsers empty.
string(REGEX REPLACE "@STRONA_[a-z_]+@" "" formularz "${formularz}")
file(WRITE "${WYJSCIE}.tmp" "${formularz}")
file(COPY_FILE "${WYJSCIE}.tmp" "${WYJSCIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${WYJSCIE}.tmp")
