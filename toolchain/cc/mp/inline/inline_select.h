// The inline stage: calls of small procedures of the unit are replaced by
// copies of their bodies, chosen call by call.
#pragma once

namespace cc {

struct CcRun;

void RunInlineStage(CcRun& run);

}  // namespace cc
