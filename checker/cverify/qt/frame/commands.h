// The main frame's check, message and log commands, and the run's way to
// the GUI thread.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/model/run/check_run.h"
#include "common/ui/model/command.h"

namespace cverify::qt {

class LogView;

// Calls of the worker, queued to the context's thread (dropped with it).
class QueuedSink final : public run::RunSink {
 public:
  explicit QueuedSink(QObject* context) : context_(context) {}
  void post(std::function<void()> call) override;

 private:
  QObject* context_;
};

inline constexpr int kShowAllMessages = 32906, kShowOnlySelected = 32907, kHideSelected = 32908;
inline constexpr int kMessageHelp = 32845, kOpenMessageFile = 32847, kSaveMessageFile = 32850,
                     kSaveMessageFileAs = 32851, kCloseMessageFile = 32844, kSaveLog = 32875, kClearLog = 32805;

struct FrameParts {
  CheckerApp* app = nullptr;
  run::CheckRun* run = nullptr;
  messages::MessageList* list = nullptr;
  LogView* log = nullptr;
  // Help on a message code (the help file's topic of that number).
  std::function<void(int code)> help;
  // The list printed through the print dialog, or shown in the preview.
  std::function<void()> print, preview;
};

inline constexpr int kPrint = 57607, kPrintPreview = 57609;

// The commands with their enabling rules, into the frame's table.
void add_frame_commands(ui::CommandTarget& target, const FrameParts& parts);

}  // namespace cverify::qt
