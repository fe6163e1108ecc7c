// The RAM-checker window's kind: the holder of its one window, and what
// the core asks of it around a logged GO.
#pragma once

#include "debugger/core/windows/ramcheck_log_kind.h"
#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"
#include "debugger/windows/bases/kinds/holder.h"

class CRChkWindowKind : public CDebKindHolder, public CRamCheckLogKind {
 public:
  // Null: the documents take the debugger's own port.
  explicit CRChkWindowKind(int32_t id, std::shared_ptr<RamCheckPort> port = nullptr);
  int GetMonitoringPeriod(int& milliseconds) override;
  int StartLog() override;
  int WriteLogHeader() override;
  int UpdateLog() override;
  int StopLog() override;

  CRChkDoc* document() const;

 private:
  std::shared_ptr<RamCheckPort> port_;
};

void DebRegisterRamCheckWindow();
