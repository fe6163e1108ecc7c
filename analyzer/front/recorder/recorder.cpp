#include "analyzer/front/recorder/recorder.h"

#include "analyzer/front/recorder/package_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace ana {

void AnalysisRecorder::unit_start(cc::FrontRun& run) {
  db_.begin(current_directory());
  write_basic_type_entries(db_.package(), run.types);
}

}  // namespace ana
