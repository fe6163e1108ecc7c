// The last-minute parameters of a user tool: the command it runs shown,
// the parameters typed kept by the caller whichever button closes it.
#pragma once

#include <string>

namespace man_add_param_ids {
inline constexpr int kDialog = 5200, kParameters = 5400, kCommand = 5401;
inline constexpr size_t kMaxParameters = 255;
}  // namespace man_add_param_ids

class CManGuiAddParam {
 public:
  CManGuiAddParam(std::string command, std::string& parameters) : command(std::move(command)), parameters_(parameters) {}
  std::string command;  // 5401, read only
  std::string typed;    // 5400

  void OnInitDialog() { typed = parameters_.substr(0, man_add_param_ids::kMaxParameters); }
  // OK and Cancel alike hand the typed text back.
  void OnClose() { parameters_ = typed.substr(0, man_add_param_ids::kMaxParameters); }

 private:
  std::string& parameters_;
};

// The dialog over command and parameters; the button that closed it
// (parameters hold what was typed either way).
int RunAddParamDialog(const std::string& command, std::string& parameters);
