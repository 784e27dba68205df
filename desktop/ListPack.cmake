# Writes the names of the files that the game reads from its pack into a source file, so that the program can
# tell at start whether a pack is whole. The file is rewritten only when the list changes.
# Takes: pack, the folder of the pack; out, the source file to write.
file(GLOB names RELATIVE "${pack}" "${pack}/Splash.png" "${pack}/Kiv/*")
list(SORT names)
list(JOIN names "\",\n        \"" quoted)
file(CONFIGURE OUTPUT "${out}" CONTENT [[
#include "desktop/Pack.h"

namespace desktop {

const std::vector<std::string>& packContents() {
    static const std::vector<std::string> names{
        "@quoted@",
    };
    return names;
}

}  // namespace desktop
]] @ONLY)
