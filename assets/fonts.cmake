# The fonts come from their packages. Their licences, and the sound font's, travel with the pack.

# Copies `source`, a file that the Debian package `package` installs, to `output`.
function(pack_from_package package source output)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${source} is missing: install ${package}")
    endif()
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${output}"
        DEPENDS "${source}"
        COMMENT "Copying ${source}"
        VERBATIM)
    set(pack_outputs ${pack_outputs} "${output}" PARENT_SCOPE)
endfunction()

# These are OpenType files; the font loader goes by what a file holds, not by its extension.
set(fonts /usr/share/fonts/opentype)
pack_from_package(fonts-cherrybomb "${fonts}/cherrybomb/CherryBomb-Regular.otf" "${pack_kiv}/debussy.ttf")
pack_from_package(fonts-cherrybomb "${fonts}/cherrybomb/CherryBomb-Regular.otf" "${pack_kiv}/cars.ttf")
pack_from_package(fonts-league-spartan "${fonts}/league-spartan/LeagueSpartan-Black.otf" "${pack_kiv}/impact_3.ttf")
pack_from_package(fonts-comic-neue "${fonts}/comic-neue/ComicNeue-Bold.otf" "${pack_kiv}/CHUBBY.ttf")

set(pack_licences "${pack_root}/licences")
file(MAKE_DIRECTORY "${pack_licences}")
foreach(package fonts-cherrybomb fonts-league-spartan fonts-comic-neue timgm6mb-soundfont)
    pack_from_package(${package} "/usr/share/doc/${package}/copyright" "${pack_licences}/${package}.txt")
endforeach()
# The sound font's notice only points to the text of its licence.
pack_from_package(base-files /usr/share/common-licenses/GPL-2 "${pack_licences}/GPL-2.txt")
