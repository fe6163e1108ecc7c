// The column titles and the rule line under them that every report of
// the analyser shares, and the message frame's lines around a checker
// run, registered once whichever reports are linked in.
#pragma once

namespace cinspect {

void register_column_texts();

}  // namespace cinspect
