# One source may hold many pictures, so the build tracks a stamp for each source.
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" pictures/*.svg)

foreach(source IN LISTS picture_sources)
    set(stamp "${pack_root}/.stamps/${source}.done")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND Python3::Interpreter "${pack_tools}/render_pictures.py"
                "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${pack_kiv}" --stamp "${stamp}"
        DEPENDS "${source}" "${pack_tools}/render_pictures.py"
        DEPFILE "${stamp}.d"
        COMMENT "Drawing ${source}"
        VERBATIM)
    list(APPEND pack_outputs "${stamp}")
endforeach()
