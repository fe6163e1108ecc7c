// The entries of eight of the twelve programs of this folder (programs/
// holds their mains): the four converters from the absolute module
// (omf_tools.cpp) and the four cross converters between image formats
// (cross_tools.cpp). The HEX adjusters' entries are in hex_adjust.h, the
// converters to binary's in to_binary.h.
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
