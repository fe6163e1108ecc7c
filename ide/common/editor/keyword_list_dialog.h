// The keyword list dialog as a model: the words of one keyword file as a
// sorted list, added, deleted, renamed in place or reset to the built-in
// list, and saved in the file's plain or extended form. The file is
// written under a work name beside it and renamed over it only when
// whole: a failed save keeps the old file and the dialog open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cmn {

inline constexpr int kKeywordListTemplate = 4314;
inline constexpr const char* kExtendedKeywordHeader = "[UxoEd EXTENDED KEYWORD_FILE]";
// Larger files are not loaded (nor overwritten): no keyword file is that big.
inline constexpr uint64_t kKeywordFileLimit = 4u << 20;

class KeywordListDialog {
 public:
  KeywordListDialog(std::string path, bool extended);

  int kind = -1;  // 0 C, 1 assembler, 2 C++, 3 user; -1 not set
  std::string new_word;
  bool delete_enabled = true;

  const std::vector<std::string>& items() const { return items_; }
  bool reset_enabled() const { return kind != -1; }
  // The message shown when the file could not be loaded or saved.
  const std::string& error() const { return error_; }

  void Load();
  // The new-word box edited.
  void EditNewWord(const std::string& text);
  void NewWordFocus(bool in) { delete_enabled = !in; }
  void Add();
  void Delete(std::vector<size_t> selected);
  // The in-place rename: every edited label is taken. Returns the item's
  // new index.
  size_t Rename(size_t index, const std::string& text);
  void Reset();
  // OK: the question about an unsaved word, then the save. False keeps
  // the dialog open (Cancel to the question, or a failed save).
  bool Ok();

  // The file's bytes for the list.
  static std::string PlainForm(const std::vector<std::string>& words);
  static std::string ExtendedForm(const std::vector<std::string>& words);
  static const std::vector<std::string>& BuiltIn(int kind);

 private:
  void insert_sorted(std::string word);
  bool save();
  std::string path_;
  bool extended_;
  bool edit_changed_ = false;
  bool too_large_ = false;
  std::vector<std::string> items_;
  std::string error_;
};

}  // namespace cmn
