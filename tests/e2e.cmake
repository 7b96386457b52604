# The real program in a virtual X server: start, window, "Oblicz", Escape.
if(UNIX AND NOT APPLE)
    add_test(NAME e2e_okno
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_okno.sh $<TARGET_FILE:wyliczak>)
    # 77: Xvfb, xdotool, xwininfo, xprop or import is not installed.
    set_tests_properties(e2e_okno PROPERTIES
        SKIP_RETURN_CODE 77
        TIMEOUT 180)
endif()

# Where the real program keeps its files: the configuration folder of a
# fresh home, an earlier version's file in the working folder, --katalog and
# WYLICZAK_KATALOG.
if(UNIX AND NOT APPLE)
    add_test(NAME e2e_pliki
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_pliki.sh $<TARGET_FILE:wyliczak>)
    set_tests_properties(e2e_pliki PROPERTIES
        SKIP_RETURN_CODE 77
        TIMEOUT 180)
endif()
