// The editor's keyword files as the checker keeps them, and the keyword
// list dialog in which the user edits the words of one of them.
//
// The C, assembler and user keyword files are records of 15 bytes (a word
// padded with zero bytes, or blanks in the lists the checker makes); the
// user-function file is text whose first line is the header below and
// whose every further line is a word.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/dialog_template.h"

namespace cverify {

inline constexpr std::string_view kExtendedHeader = "[UxoEd EXTENDED KEYWORD_FILE]";
inline constexpr size_t kKeywordBytes = 15;

enum class KeywordForm { kRecords, kText };

// What the checker writes into a keyword file it makes because none is
// there: the 43 C keywords, "asm", nothing, or the header alone.
std::string builtin_c_keyword_file();
std::string builtin_asm_keyword_file();
std::string builtin_user_function_file();

// The words of a file's bytes in its form. The text form's first line is
// dropped unread; empty lines are words too.
std::vector<std::string> read_keyword_list(std::string_view bytes, KeywordForm form);
std::string write_keyword_list(const std::vector<std::string>& words, KeywordForm form);

// Writes bytes as the whole file under a work name, renamed when whole:
// a failure (errno in *error) leaves the file as it was.
bool write_whole_file(const std::string& path, std::string_view bytes, int* error);

namespace keyword_ids {
inline constexpr int kDialog = 819;
inline constexpr int kList = 261, kWord = 219, kAdd = 152, kChange = 263, kDelete = 201, kTitle = 370;
inline constexpr int kAsmTitle = 65312, kCTitle = 65313, kUserTitle = 65314, kFuncTitle = 65371;
// The file cannot be read (a folder, no permission): its path and why.
inline constexpr int kUnreadable = 65418;
inline constexpr int kTooLong = 65419;
}  // namespace keyword_ids

class CKeywordListDlg {
 public:
  static const ui::DialogSpec& spec();

  // Set by the caller before the dialog opens.
  std::string m_strFile;
  std::string m_strTitle;
  KeywordForm m_form = KeywordForm::kRecords;

  // Reads the file (made when missing, never cut); a file that cannot be
  // read leaves the list as far as it was read and says why.
  bool OnInitDialog();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnEditChange(std::string_view typed);
  void OnSelchangeList(int index);
  // Writes the whole list; false (the dialog stays) when it cannot.
  bool OnOK();

  const std::vector<std::string>& words() const { return words_; }
  int current() const { return m_nIndex; }
  // The list's selection (-1 none) and the edit's text.
  int selected() const { return selected_; }
  const std::string& word() const { return m_strWord; }
  bool add_enabled() const { return add_; }
  bool change_enabled() const { return change_; }
  bool delete_enabled() const { return delete_; }

  // The file errors of open and write: path and errno.
  std::function<void(const std::string& path, int error)> on_file_error;

 private:
  void UpdateControls(bool search);
  void add_word();
  void select(int index);

  std::vector<std::string> words_;
  int m_nIndex = 0;
  int selected_ = -1;
  std::string m_strWord;
  bool add_ = false, change_ = false, delete_ = false;
};

}  // namespace cverify
