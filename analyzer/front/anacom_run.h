// The state of one run of anacom: the front end's part, the database and
// its recorder.
#pragma once

#include "analyzer/front/database/database.h"
#include "analyzer/front/recorder/recorder.h"
#include <vector>

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/front_run.h"

namespace ana {

struct AnacomRun : cc::FrontRun {
  AnacomRun() : rec(db) {}
  Database db;
  AnalysisRecorder rec;
  // The warning levels applied, in order, and the numbering that drops
  // the checks they leave off.
  std::vector<int> levels;
  cc::DiagProfile numbering;
};

}  // namespace ana
