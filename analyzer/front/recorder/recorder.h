// The recorder: what the front end hands over while it parses (the
// declarations, references, calls and statistics of the unit) turned into
// the database's entities, items and package entries.
#pragma once

#include "analyzer/front/database/database.h"
#include "toolchain/cc/parser/recorder_hooks.h"

namespace ana {

class AnalysisRecorder : public cc::Recorder {
 public:
  explicit AnalysisRecorder(Database& db) : db_(db) {}

  void unit_start(cc::FrontRun& run) override;

 private:
  Database& db_;
};

}  // namespace ana
