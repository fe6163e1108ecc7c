// The external editors the user may choose instead of the IDE's own, and
// the title of the one in use (empty: the IDE's own).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/profile/settings_io.h"

class ManEditorList {
 public:
  using Entry = ManEditorTexts;  // title, program, options, folder

  // Reads the entries, then the current title.
  void Load();
  // Writes the current title, the entries and their count, when any of
  // them changed since Load; empties the list.
  void Save();
  std::string GetCurrent() const { return current_; }
  void SetCurrent(std::string_view title) { current_ = std::string(title); }
  // Positions count from 1; 0 is none.
  size_t GetFirstPos() const { return entries_ && !entries_->empty() ? 1 : 0; }
  const Entry* GetNext(size_t& pos) const;
  void Clear();
  int Add(const Entry& texts);
  // An external editor is in use: the current title is an entry's title
  // (without case).
  bool ExternalEditorInUse() const;
  size_t size() const { return entries_ ? entries_->size() : 0; }

 private:
  std::optional<std::vector<Entry>> entries_;  // made on first use
  std::string current_;
  std::vector<Entry> loaded_;
  std::string loaded_current_;
};
