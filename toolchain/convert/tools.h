// The eight programs of this folder: the four converters from the
// absolute module and the four cross converters between image formats.
#pragma once

namespace convert {

int omf2srec_main(int argc, char** argv);
int omf2hex_main(int argc, char** argv);
int omf2ihex_main(int argc, char** argv);
int omf2ehex_main(int argc, char** argv);

int srec2ihex_main(int argc, char** argv);
int srec2ehex_main(int argc, char** argv);
int ehex2srec_main(int argc, char** argv);
int ihex2srec_main(int argc, char** argv);

}  // namespace convert
