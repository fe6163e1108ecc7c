// One user tool or customize-build command: the program, its argument and
// folder templates (macro language), the flags of its run and the text of
// its temporary file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CManProject;  // a project of the workspace model
class CManConfig;
class CManPrjMember;

// Run's modes: from the Tools menu or a dialog, or around a build step.
inline constexpr int kManRunInteractive = 0, kManRunAtBuild = 1;

// The eight fields the tool dialog edits.
struct ManToolRecord {
  std::string title, exe_name, option, add_option, directory;
  int use_output = 0, add_opt_dialog = 0, disable = 0;
};

class ManToolEntry {
 public:
  ManToolEntry() = default;
  virtual ~ManToolEntry() = default;
  ManToolEntry(const ManToolEntry&) = delete;
  ManToolEntry& operator=(const ManToolEntry&) = delete;

  // The menu text: trimmed of white space, "NoTitle" when nothing is left.
  void SetTitle(std::string_view title);
  // The program, and the working-folder template: trimmed.
  void SetExeName(std::string_view name);
  void SetDirectory(std::string_view directory);
  // Kept as given, blanks and all.
  void SetOption(std::string_view option) { option_ = std::string(option); }
  void SetAddOption(std::string_view add_option) { add_option_ = std::string(add_option); }
  // Lines separated by CR LF.
  void SetFileData(std::string_view data) { file_data_ = std::string(data); }
  // 1 for any non-zero value.
  void SetUseOutput(int on) { use_output_ = on != 0; }
  void SetAddOptDialog(int on) { add_opt_dialog_ = on != 0; }
  void SetDisable(int on) { disable_ = on != 0; }

  std::string GetTitle() const { return title_; }
  std::string GetExeName() const { return exe_name_; }
  std::string GetOption() const { return option_; }
  std::string GetAddOption() const { return add_option_; }
  std::string GetDirectory() const { return directory_; }
  std::string GetFileData() const { return file_data_; }
  int GetUseOutput() const { return use_output_; }
  int GetAddOptDialog() const { return add_opt_dialog_; }
  int GetDisable() const { return disable_; }

  // The notice a build-time run gives when it changes AddOption: a plain
  // entry has nobody to tell.
  virtual void OnAddOptionChanged() {}

  // This entry's nine fields set into other, through its setters.
  void CopyTo(ManToolEntry& other) const;
  void SetFrom(const ManToolRecord& record);
  bool SameFields(const ManToolEntry& other) const;

  // Runs the entry for file with config and item as the macros' context:
  // 0 when disabled or without a program, or after a start on its own;
  // the command's exit code when run in the output window; -1 when
  // refused, cancelled or not started.
  int Run(const std::string& file, int mode, CManConfig* config, CManPrjMember* item);

 private:
  std::string title_, exe_name_, option_, add_option_, directory_, file_data_;
  int use_output_ = 0, add_opt_dialog_ = 0, disable_ = 0;
};

// An entry of a project's own command list: its change notice marks the
// project modified.
class ManPrjToolEntry : public ManToolEntry {
 public:
  ManPrjToolEntry(CManProject* project, std::function<void()> mark_modified)
      : project_(project), mark_modified_(std::move(mark_modified)) {}
  CManProject* GetProject() const { return project_; }
  void OnAddOptionChanged() override {
    if (mark_modified_) mark_modified_();
  }

 private:
  CManProject* project_;
  std::function<void()> mark_modified_;
};

using ManToolList = std::vector<std::unique_ptr<ManToolEntry>>;
// Makes the entries a list holds (a project's lists make project entries).
using ManToolEntryMaker = std::function<std::unique_ptr<ManToolEntry>()>;
