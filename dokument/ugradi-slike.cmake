# SPDX-License-Identifier: GPL-3.0-or-later
# Writes IZLAZ, a C++ source with the SVG files of the pictures as text: -DIZLAZ=... -DSLIKE=a.svg|b.svg
# -DIMENA=SlikaA|SlikaB (one function name per file, same order).
string(REPLACE "|" ";" slike "${SLIKE}")
string(REPLACE "|" ";" imena "${IMENA}")
set(izvor "// SPDX-License-Identifier: GPL-3.0-or-later\n// Generated from pictures/ by dokument/ugradi-slike.cmake; do not edit.\n")
string(APPEND izvor "#include \"Dokument.hpp\"\n\nnamespace lancanica {\n")
foreach(slika ime IN ZIP_LISTS slike imena)
    file(READ "${slika}" bajtovi HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bajtovi "${bajtovi}")
    string(APPEND izvor "\nstd::string_view ${ime}()\n{\n    static constexpr char tekst[] = {${bajtovi}};\n"
                        "    return {tekst, sizeof tekst};\n}\n")
endforeach()
string(APPEND izvor "\n} // namespace lancanica\n")
file(WRITE "${IZLAZ}" "${izvor}")
