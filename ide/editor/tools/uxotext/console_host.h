// The engine's host on a console: messages on standard error with their
// numbers, the load's questions answered by the options.
#pragma once

#include <optional>
#include <string>

#include "ide/editor/text/host.h"

namespace uxotext {

class ConsoleHost : public uxo::EngineHost {
 public:
  ConsoleHost(std::optional<uxo::InvalidCharAnswer> invalid, std::optional<uxo::ConvertedAnswer> converted)
      : invalid_(invalid), converted_(converted) {}
  void ShowMessage(const uxo::Message& message) override;
  uxo::InvalidCharAnswer AskInvalidChar(unsigned char byte, const uxo::Message& question) override;
  uxo::ConvertedAnswer AskOpenConverted() override;
  void BackupCreated(const std::string& path) override;
  // Messages with the stop icon shown so far.
  int errors() const { return errors_; }

 private:
  int errors_ = 0;
  std::optional<uxo::InvalidCharAnswer> invalid_;
  std::optional<uxo::ConvertedAnswer> converted_;
};

// A message line: "uxotext: NUMBER: TEXT", CR LF in the text made LF.
void PrintMessage(int number, const std::string& text);

}  // namespace uxotext
