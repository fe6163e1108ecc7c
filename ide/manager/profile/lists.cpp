/*
 * Keeps the editor entries and the error-jump patterns in memory between reading them from the
 * store and writing them back. Load also keeps a copy of what it read, so that Save and Unload can
 * leave the store alone when nothing changed. Editor entries are numbered from 0 in the store and
 * error-jump patterns from 1, while GetNext counts positions from 1 in both lists.
 */
#include "ide/manager/profile/editor_list.h"
#include "ide/manager/profile/env_entry.h"
#include "ide/manager/profile/errjmp_list.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/util/mbcs.h"

int ManEnvEntry::HasNoKeywordList() const { return ManFind(kind, "%(KEYWORD)") == std::string::npos ? 1 : 0; }

void ManEditorList::Load() {
  current_.clear();
  const int32_t n = ManEditorGetCount();
  for (int i = 0; i < n; ++i) {
    Entry texts;
    ManEditorReadEntry(i, texts);
    if (!Add(texts)) break;
  }
  current_ = ManEditorGetCurrent();
  loaded_ = entries_ ? *entries_ : std::vector<Entry>();
  loaded_current_ = current_;
}

void ManEditorList::Save() {
  const std::vector<Entry> now = entries_ ? *entries_ : std::vector<Entry>();
  if (now != loaded_ || current_ != loaded_current_) {
    ManProfileBatch batch;
    ManEditorSetCurrent(current_);
    int i = 0;
    for (const Entry& e : now) ManEditorWriteEntry(i++, e);
    ManEditorSetCount(i);
  }
  entries_.reset();
}

// pos is moved on before the entry is returned: with two entries it goes 1, 2, 0, and the 0 ends
// the caller's walk. A position outside the list also becomes 0.
const ManEditorList::Entry* ManEditorList::GetNext(size_t& pos) const {
  if (!entries_ || pos == 0 || pos > entries_->size()) {
    pos = 0;
    return nullptr;
  }
  const Entry* e = &(*entries_)[pos - 1];
  pos = pos < entries_->size() ? pos + 1 : 0;
  return e;
}

void ManEditorList::Clear() {
  if (entries_) entries_->clear();
}

int ManEditorList::Add(const Entry& texts) {
  if (!entries_) entries_.emplace();
  entries_->push_back(texts);
  return 1;
}

// Once Save has dropped the entries the answer is false, whatever current_ holds.
bool ManEditorList::ExternalEditorInUse() const {
  if (!entries_) return false;
  for (const Entry& e : *entries_)
    if (ManEqualNoCase(e[0], current_)) return true;
  return false;
}

void ManErrJmpList::Load() {
  const int32_t n = ManErrJmpGetCount();
  for (int i = 1; i <= n; ++i) {
    std::string text;
    ManErrJmpReadEntry(i, text);
    if (ManEqualNoCase(text, kManRetiredErrJmpEntry)) continue;
    ManErrJmpEntry entry;
    if (!ManParseErrJumpEntry(text, entry)) continue;
    if (!Add(entry)) break;
  }
  loaded_ = entries_ ? *entries_ : std::vector<ManErrJmpEntry>();
  loaded_any_ = true;
}

void ManErrJmpList::Unload(bool write) {
  const std::vector<ManErrJmpEntry> now = entries_ ? *entries_ : std::vector<ManErrJmpEntry>();
  // Without a Load there is nothing to compare with, so the write goes ahead even for an empty
  // list, whose count is then stored as 0.
  if (write && (!loaded_any_ || now != loaded_)) {
    ManProfileBatch batch;
    int i = 1;
    for (const ManErrJmpEntry& e : now) ManErrJmpWriteEntry(i++, ManFormatErrJumpEntry(e));
    ManErrJmpSetCount(i - 1);
  }
  if (entries_) entries_->clear();
  // What the store holds now is what was written (or, without writing,
  // what is no longer in memory): the next write compares with it.
  if (write) loaded_ = now;
}

// The pointer leads into the vector itself: an Add or Unload during a walk can leave it dangling.
const ManErrJmpEntry* ManErrJmpList::GetNext(size_t& pos) const {
  if (!entries_ || pos == 0 || pos > entries_->size()) {
    pos = 0;
    return nullptr;
  }
  const ManErrJmpEntry* e = &(*entries_)[pos - 1];
  pos = pos < entries_->size() ? pos + 1 : 0;
  return e;
}

int ManErrJmpList::Add(const ManErrJmpEntry& entry) {
  if (!entries_) entries_.emplace();
  entries_->push_back(entry);
  return 1;
}
