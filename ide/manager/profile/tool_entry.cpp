/*
 * Fills, copies and compares the fields of a tool entry. Copying and filling go through the
 * setters, so the trimmed texts and the 0 or 1 flags come out the same whichever way an entry gets
 * its values.
 */
#include "ide/manager/profile/tool_entry.h"

#include "ide/manager/util/mbcs.h"

void ManToolEntry::SetTitle(std::string_view title) {
  title_ = ManTrim(title);
  if (title_.empty()) title_ = "NoTitle";
}

void ManToolEntry::SetExeName(std::string_view name) { exe_name_ = ManTrim(name); }

void ManToolEntry::SetDirectory(std::string_view directory) { directory_ = ManTrim(directory); }

void ManToolEntry::CopyTo(ManToolEntry& other) const {
  other.SetTitle(title_);
  other.SetExeName(exe_name_);
  other.SetOption(option_);
  other.SetAddOption(add_option_);
  other.SetDirectory(directory_);
  other.SetFileData(file_data_);
  other.SetUseOutput(use_output_);
  other.SetAddOptDialog(add_opt_dialog_);
  other.SetDisable(disable_);
}

void ManToolEntry::SetFrom(const ManToolRecord& r) {
  SetTitle(r.title);
  SetExeName(r.exe_name);
  SetOption(r.option);
  SetAddOption(r.add_option);
  SetDirectory(r.directory);
  SetUseOutput(r.use_output);
  SetAddOptDialog(r.add_opt_dialog);
  SetDisable(r.disable);
  // A record has no file data, so lines left from earlier use of the entry are emptied here.
  SetFileData({});
}

// Compares stored texts: outer blanks typed in a title are already gone, but blanks in the options
// count.
bool ManToolEntry::SameFields(const ManToolEntry& o) const {
  return title_ == o.title_ && exe_name_ == o.exe_name_ && option_ == o.option_ && add_option_ == o.add_option_ &&
         directory_ == o.directory_ && file_data_ == o.file_data_ && use_output_ == o.use_output_ &&
         add_opt_dialog_ == o.add_opt_dialog_ && disable_ == o.disable_;
}
