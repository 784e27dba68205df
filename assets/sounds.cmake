# Each recipe sounds/<folder>/<name>.toml becomes Kiv/<name>. sounds/README.md describes recipes.

set(WHISKER_SOUND_FONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "The instruments that play the scores")

file(GLOB sound_recipes CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sounds/*/*.toml")
file(GLOB sound_scores CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sounds/*/*.abc")

foreach(recipe IN LISTS sound_recipes)
    cmake_path(GET recipe STEM LAST_ONLY sound)
    string(REGEX REPLACE "\\.[^.]+\\.toml$" ".abc" score "${recipe}")
    if(NOT score IN_LIST sound_scores)
        set(score "")
    endif()
    add_custom_command(
        OUTPUT "${pack_kiv}/${sound}"
        COMMAND Python3::Interpreter "${pack_tools}/make_sound.py" --sound-font "${WHISKER_SOUND_FONT}"
                "${recipe}" "${pack_kiv}/${sound}"
        DEPENDS "${recipe}" ${score} "${pack_tools}/make_sound.py" "${WHISKER_SOUND_FONT}"
        COMMENT "Making ${sound}"
        VERBATIM)
    list(APPEND pack_outputs "${pack_kiv}/${sound}")
endforeach()
