// The converter's run: start-up, then the conversion of each source.
#pragma once

namespace qscv {

int qscv_entry(int argc, char** argv);

}  // namespace qscv
