// The error-jump patterns of the output window's jump to a source line.
#pragma once

#include <optional>
#include <vector>

#include "ide/manager/util/errjmp_entry.h"

class ManErrJmpList {
 public:
  // Reads the stored patterns; one that cannot be split, and the retired
  // built-in "SYSTEM,*** %*) %h: ,//", are left out.
  void Load();
  // Empties the list; with write the entries (from 1) and their count are
  // written first, when they changed since Load.
  void Unload(bool write);
  size_t GetFirstPos() const { return entries_ && !entries_->empty() ? 1 : 0; }
  const ManErrJmpEntry* GetNext(size_t& pos) const;
  int Add(const ManErrJmpEntry& entry);
  size_t size() const { return entries_ ? entries_->size() : 0; }

 private:
  std::optional<std::vector<ManErrJmpEntry>> entries_;
  std::vector<ManErrJmpEntry> loaded_;
  bool loaded_any_ = false;
};
