// The adjusters: ihexadj (Intel HEX) and srecadj (S-format) cut their
// inputs to one address range, pad it, may move it and write it again in
// records of one length.
#pragma once

namespace convert {

int run_ihexadj(int argc, char** argv);
int run_srecadj(int argc, char** argv);

}  // namespace convert
