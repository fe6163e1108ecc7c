# cmake -DIN=file -DOUT=header -DNAME=identifier -P embed.cmake: the file's
# bytes as a C++ array in namespace m513_fuzz.
file(READ ${IN} hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "// Generated from ${IN}.\n#pragma once\n#include <cstdint>\nnamespace m513_fuzz {\ninline constexpr uint8_t ${NAME}[] = {${bytes}};\n}\n")
