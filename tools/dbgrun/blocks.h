// The control blocks of the command language in dbgrun: a line that
// opens IF, WHILE or REPEAT is collected with the lines that follow until
// its level is closed, then the lines its conditions select run one by
// one as typed lines do, each echoed with ">> ". The conditions are
// expressions of the engine's evaluator; the first selected line that
// fails ends the block.
#pragma once

#include <string>

namespace dbgrun {

// True when the line belongs to a block (it opened one, was collected
// into one, or closed and ran one); false for a line outside any block,
// which the caller runs itself.
bool block_line(const std::string& line);
// At the end of the input: a block still open is refused.
void blocks_end();

}  // namespace dbgrun
