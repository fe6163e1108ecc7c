// The compiler environment dialog as a model: the folder of the current
// family's compiler, its prepared environment lines and the user's own
// variables, with the checks OK makes before it stores them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/cinspect/options/tool_env.h"

namespace cinspect {

namespace env_ids {
inline constexpr int kDialog = 620, kFolder = 1131, kBrowse = 1132, kLines = 1133, kList = 1134;
inline constexpr int kName = 1115, kValue = 1117, kAdd = 1135, kDelete = 1136, kUp = 1137, kDown = 1138;
inline constexpr int kHelp = 33589;
}  // namespace env_ids

class CCompilerEnvDlg {
 public:
  // english_mode: the program was started with ENGLISH (or @E).
  CCompilerEnvDlg(const CompilerToolEnv& env, int family, bool english_mode);

  std::string folder, lines_text, name, value;
  std::vector<std::string> variables;
  int selection = -1;
  int family() const { return family_; }
  // " (qcc513s)" after the caption.
  std::string caption_suffix() const;

  struct Buttons {
    bool add = false, remove = false, up = false, down = false;
  };
  Buttons buttons() const;
  // Add or replace: ask answers the replace question (message 3567).
  void add(const std::function<bool(const std::string& question)>& ask);
  void remove();
  void move(int by);
  // The folder chosen by the browser: every line naming the old folder
  // names the new one.
  void browsed(const std::string& chosen);
  // OK: a message that keeps the dialog open, or none once stored into
  // env. check_version runs the 513 compiler's check with the folder set.
  std::optional<std::string> OnOK(CompilerToolEnv& env, const std::function<void(const std::string& folder)>& check_version);

 private:
  int family_;
  bool english_mode_;
};

// The environment lines of the text: each line end ends an entry; the
// text after the last one is the last entry (empty after a final end).
std::vector<std::string> split_environment_lines(const std::string& text);

}  // namespace cinspect
