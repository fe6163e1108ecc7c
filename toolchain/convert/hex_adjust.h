// The adjusters: ihexadj (Intel HEX) and srecadj (S-format) cut their
// inputs to one address range, pad it, may move it and write it again in
// records of one length.
#pragma once

namespace convert {

int ihexadj_main(int argc, char** argv);
int srecadj_main(int argc, char** argv);

}  // namespace convert
