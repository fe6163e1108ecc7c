// The manager's settings in memory, one object for the life of the
// module: read from the profile when made, written back when deleted. It
// holds the variables the manager hands its tools, the build's stop
// threshold, the switches of the environment dialog, the end-message
// colours, the source-control providers, the editor and error-jump lists
// and the builder part.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/editor_list.h"
#include "ide/manager/profile/env_entry.h"
#include "ide/manager/profile/errjmp_list.h"

// A source-control provider: its name, then what the source-control
// operations keep of it while it is selected.
struct ManSccProvider {
  std::string name;
  std::string path = {};  // the provider's shared object
  std::string user = {};  // the name the provider knows the user by
  void* context = nullptr;
  int32_t state = 0;
  int32_t open_count = 0;
  int32_t capabilities = 0;
  int32_t checkout_comment_length = 0;
  int32_t comment_length = 0;
};

// The six items of the selected provider, all null without a selection.
struct ManSccProviderRefs {
  void** context = nullptr;
  int32_t* state = nullptr;
  int32_t* open_count = nullptr;
  int32_t* capabilities = nullptr;
  int32_t* checkout_comment_length = nullptr;
  int32_t* comment_length = nullptr;
};

class CManSettings {
 public:
  // Reads the settings: the variables (handed to the tools at once), the
  // options, the colours, then the editors, the error-jump patterns and
  // the tool lists.
  CManSettings();
  // Writes back what changed and frees everything. The variables stay
  // with the children started afterwards.
  ~CManSettings();
  CManSettings(const CManSettings&) = delete;
  CManSettings& operator=(const CManSettings&) = delete;
  // The values as they are now count as the ones read: a program that
  // changes them for one run alone writes nothing back.
  void KeepAsRead();

  // texts: name, value and, with more than two, kind and description key.
  // An entry of that name (case ignored) gets the value; else a new entry
  // is appended. The tools started from now on get the variable under the
  // entry's name. 0 for an empty name.
  int SetEnvVar(const std::vector<std::string>& texts);
  ManEnvEntry* FindEnvVar(std::string_view name);
  std::string GetEnvVarValue(std::string_view name) const;
  // Positions count from 1, 0 is none.
  size_t GetFirstEnvVarPos() const { return env_ && !env_->empty() ? 1 : 0; }
  const ManEnvEntry* GetNextEnvVar(size_t& pos) const;

  void SetErrorLevel(int32_t level) { error_level_ = level > 0 ? level : 3; }
  int32_t GetErrorLevel() const { return error_level_; }
  // Colours 1 (abort) to 6 (start failed); 0 outside.
  uint32_t GetMessageColor(int number) const;
  void SetMessageColor(int number, uint32_t color);

  int GetSelectedProvider() const;
  int SelectProvider(int index);
  int SelectProviderByName(std::string_view name);
  std::vector<ManSccProvider>& providers() { return providers_; }
  const ManSccProviderRefs& provider_refs() const { return refs_; }

  CManBuilder& builder() { return builder_; }
  ManEditorList& editors() { return editors_; }
  ManErrJmpList& errjmps() { return errjmps_; }

  // The switches, as the profile and the dialogs hold them.
  struct Switches {
    int32_t display_option = 0;     // show the options when compiling
    int32_t auto_prj_open = 0;      // open the last workspace at start
    int32_t auto_save_prj = 0;      // save on close without asking
    int32_t auto_save_compile = 0;  // save before compiling without asking
    int32_t rel_path = 0;
    int32_t use_msg_color = 0;
    int32_t close_dbg_start = 0;
    int32_t scc_checkout_dialog = 0;
    int32_t scc_checkin_dialog = 0;
    int32_t scc_save_before = 0;
    int32_t scc_show_messages = 0;
    int32_t scc_get_on_open = 0;
    int32_t scc_checkin_on_close = 0;
    int32_t scc_check_option_data = 0;
  };
  Switches& switches() { return switches_; }

 private:
  // The options in the order they are written back, with their numbers.
  std::array<std::pair<int, int32_t>, 8> options() const;
  struct Stored {
    std::array<std::pair<int, int32_t>, 8> options{};
    std::array<uint32_t, 6> colors{};
    std::vector<ManEnvEntry> env;
  };

  std::optional<std::vector<ManEnvEntry>> env_;  // made on first use
  int32_t error_level_ = 3;
  Switches switches_;
  std::array<uint32_t, 6> colors_{};
  int selected_provider_ = -1;
  ManSccProviderRefs refs_;
  std::vector<ManSccProvider> providers_;
  ManEditorList editors_;
  ManErrJmpList errjmps_;
  CManBuilder builder_;
  Stored read_;  // what construction read, so that only changes are written
};

// The module's settings object: made when the module is made ready and
// deleted (written back) when it ends. Null between.
CManSettings* ManCreateSettings();
void ManDeleteSettings();
CManSettings* ManGetSettings();

// 1 when every folder of the ";" list exists (the part after a last ";"
// aside) or the user sets a missing one anyway (8189, Yes); 0 for No, the
// rest then unchecked. separators splits the list (PATH's folders are
// split at ":").
int ManCheckDirectoryList(std::string_view text, std::string_view separators = ";");

// The switches of the environment dialog. The two "ask" switches are kept
// as the opposite ("save without asking") and read back negated. Without
// a settings object getters give 0 and setters do nothing.
void ManSetShowCompileOptions(int on);
int ManGetShowCompileOptions();
void ManSetOpenLastWorkspace(int on);
int ManGetOpenLastWorkspace();
void ManSetAskSaveOnClose(int on);
int ManGetAskSaveOnClose();
void ManSetAskSaveOnCompile(int on);
int ManGetAskSaveOnCompile();
int ManGetRelPathMode();
void ManSetEmphasiseEndMessage(int on);
int ManGetEmphasiseEndMessage();
void ManSetCloseEditorsOnDebug(int on);
int ManGetCloseEditorsOnDebug();
void ManSetSourceControlCheckoutDialog(int on);
int ManGetSourceControlCheckoutDialog();
void ManSetSourceControlCheckinDialog(int on);
int ManGetSourceControlCheckinDialog();
void ManSetSourceControlSaveBefore(int on);
int ManGetSourceControlSaveBefore();
void ManSetSourceControlShowMessages(int on);
int ManGetSourceControlShowMessages();
void ManSetSourceControlGetOnOpen(int on);
int ManGetSourceControlGetOnOpen();
void ManSetSourceControlCheckinOnClose(int on);
int ManGetSourceControlCheckinOnClose();
void ManSetSourceControlCheckOptionData(int on);
int ManGetSourceControlCheckOptionData();
