// The views as the pseudo-device's answer provider: each question is a
// modal dialog, run through the shared layer's runner (so that a test or
// a script answers it), on the GUI thread whatever thread asks; Cancel
// when the GUI thread does not take it up in time.
#pragma once

#include <string>

#include "targets/transport/pseudo_dialogs.h"

namespace trans::views {

class PseudoViews final : public PseudoAnswers {
 public:
  bool status(StatusDialog& d, int refused) override;
  bool two_values(TwoValueDialog& d, int refused) override;
  bool trace_status(TraceStatusDialog& d, int refused) override;
  bool trace_frame(TraceFrameDialog& d, int refused) override;
  bool list_count(ListCountDialog& d, int refused) override;
  bool list_entry(ListEntryDialog& d, int refused) override;
  bool dump_box(const std::string& line) override;
};

// True when the process runs a QApplication now.
bool application_runs();

}  // namespace trans::views
