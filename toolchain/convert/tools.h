// The eight programs of this folder: the four converters from the
// absolute module and the four cross converters between image formats.
#pragma once

namespace convert {

int run_omf2srec(int argc, char** argv);
int run_omf2hex(int argc, char** argv);
int run_omf2ihex(int argc, char** argv);
int run_omf2ehex(int argc, char** argv);

int run_srec2ihex(int argc, char** argv);
int run_srec2ehex(int argc, char** argv);
int run_ehex2srec(int argc, char** argv);
int run_ihex2srec(int argc, char** argv);

}  // namespace convert
