# The game's font cut down to the characters the game can show: every character of its sources (the
# text table in both languages, and every other text the code writes) and of its data files, with all
# of printable ASCII for numbers and names. The whole CJK font is 5 MB; the cut is a few dozen KB, for
# the browser's download. Remade whenever a source or data file changes.
#   gridlight_font_subset(TARGET OUTPUT_FILE)
find_program(GRIDLIGHT_PYFTSUBSET pyftsubset)
if(NOT GRIDLIGHT_PYFTSUBSET)
    message(FATAL_ERROR "The game's font subset is made with pyftsubset: install fonttools")
endif()
set(GRIDLIGHT_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
if(NOT EXISTS "${GRIDLIGHT_FONT}")
    message(FATAL_ERROR "The game's font ${GRIDLIGHT_FONT} is missing: install fonts-wqy-microhei")
endif()

function(gridlight_font_subset target output)
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h"
         "${PROJECT_SOURCE_DIR}/assets/*.json")
    set(text_args)
    foreach(file IN LISTS texts)
        list(APPEND text_args "--text-file=${file}")
    endforeach()
    get_filename_component(folder "${output}" DIRECTORY)
    # Outlines only: the game's rasteriser ignores hinting, and the font's other tables draw nothing.
    add_custom_command(OUTPUT "${output}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
                       COMMAND ${GRIDLIGHT_PYFTSUBSET} "${GRIDLIGHT_FONT}" --font-number=0
                               "--unicodes=U+0020-007E,U+FFFD" --no-hinting --layout-features=
                               "--output-file=${output}" ${text_args}
                       DEPENDS ${texts} "${GRIDLIGHT_FONT}"
                       COMMENT "Cutting the game's font down to the characters it shows"
                       VERBATIM)
    add_custom_target(${target} DEPENDS "${output}")
endfunction()
