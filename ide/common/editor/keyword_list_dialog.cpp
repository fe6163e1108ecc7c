/*
 * Holds the words of one keyword file in items_, which stays ordered without regard to ASCII case
 * because insert_sorted finds its place by binary search. Load fills the list from the file's
 * bytes, Add, Delete, Rename and Reset change it in memory, and only Ok writes it back, through
 * save and one of the two byte forms. Two flags steer Ok: edit_changed_ makes it ask about a word
 * typed but not added, and too_large_, set by Load, makes it leave the file alone.
 */
#include "ide/common/editor/keyword_list_dialog.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/msg/language.h"
#include "common/ui/model/prompts.h"
#include "ide/common/editor/find_files_dialog.h"
#include "platform/tempfile.h"

namespace cmn {

namespace {

// Only A to Z change, so 'A' (65) becomes 'a' (97). Bytes from 0x80 up, such as parts of
// multi-byte characters, are compared as they are.
unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// The list view's order and its whole-text search: letters without case.
int compare_nocase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int d = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
    if (d) return d;
  }
  // When one text begins with the other, the shorter comes first: "do" sorts before "double".
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Strips spaces and tabs at both ends only. A text of nothing but blanks gives an empty string,
// which Add takes as no word.
std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool japanese() { return msg::message_language() != plat::kAscii; }

std::string with_path(const char* en, const char* ja, const std::string& path) {
  std::string t = japanese() ? ja : en;
  // The path is put in by text replacement and not by printf, so a percent sign in a file name
  // does no harm.
  const size_t at = t.find("%s");
  if (at != std::string::npos) t.replace(at, 2, path);
  return t;
}

}  // namespace

KeywordListDialog::KeywordListDialog(std::string path, bool extended) : path_(std::move(path)), extended_(extended) {}

// The tables live as long as the program, so the returned reference stays valid. They need not be
// in list order, because Reset passes each word through insert_sorted. A kind without a table, the
// user kind 3 included, gives an empty list.
const std::vector<std::string>& KeywordListDialog::BuiltIn(int kind) {
  static const std::vector<std::string> c = {
      "auto",   "break",   "case",    "char",   "const",   "continue", "default", "do",      "double",
      "else",   "enum",    "extern",  "float",  "for",     "goto",     "if",      "include", "int",
      "long",   "register", "return", "short",  "signed",  "sizeof",   "static",  "struct",  "switch",
      "typedef", "union",  "unsigned", "void",  "volatile", "while",   "define",  "defined", "elif",
      "endif",  "error",   "ifdef",   "ifndef", "line",    "pragma",   "undef"};
  static const std::vector<std::string> assembler = {"asm"};
  static const std::vector<std::string> cpp = {
      "bool",     "catch",    "class",     "const_cast", "delete",           "dynamic_cast", "explicit", "export",
      "false",    "friend",   "inline",    "mutable",    "namespace",        "new",          "operator", "private",
      "protected", "public",  "reinterpret_cast", "static_cast", "template", "this",         "throw",    "true",
      "try",      "typeid",   "typename",  "using",      "virtual",          "wchar_t"};
  static const std::vector<std::string> none;
  switch (kind) {
    case 0: return c;
    case 1: return assembler;
    case 2: return cpp;
    default: return none;
  }
}

void KeywordListDialog::insert_sorted(std::string word) {
  // upper_bound places a word after those that compare equal, so "Int" added after "int" follows
  // it. The search is right only while items_ is already in compare_nocase order.
  const auto at = std::upper_bound(items_.begin(), items_.end(), word,
                                   [](const std::string& a, const std::string& b) { return compare_nocase(a, b) < 0; });
  items_.insert(at, std::move(word));
}

void KeywordListDialog::Load() {
  items_.clear();
  error_.clear();
  // Cleared on each load, since a flag left from an earlier large file would make Ok skip the
  // save.
  too_large_ = false;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return;  // a missing file is an empty list
  if (static_cast<uint64_t>(st.st_size) > kKeywordFileLimit) {
    too_large_ = true;
    error_ = with_path("The keyword file %s is too large to be a keyword list; it is left as it is.",
                       "ｷｰﾜｰﾄﾞﾌｧｲﾙ %s は大きすぎるため、一覧にできません。ﾌｧｲﾙはそのままです。", path_);
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::stringstream s;
  s << in.rdbuf();
  const std::string data = s.str();
  std::vector<std::string> words;
  if (extended_) {
    size_t at = 0;
    bool header = true;
    while (at < data.size()) {
      size_t lf = data.find('\n', at);
      if (lf == std::string::npos) lf = data.size();
      std::string line = data.substr(at, lf - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // The first line is skipped whatever it says; its text is not compared with the header.
      // Blank lines give no word.
      if (!header && !line.empty()) words.push_back(line);
      header = false;
      at = lf + 1;
    }
  } else {
    size_t at = 0;
    while (at < data.size()) {
      // Words end at a zero byte, and the padding zeros after them give empty pieces that are
      // dropped. The cell width therefore does not matter when reading, and a last word without a
      // zero is still taken.
      const size_t z = data.find('\0', at);
      const size_t end = z == std::string::npos ? data.size() : z;
      if (end > at) words.push_back(data.substr(at, end - at));
      at = end + 1;
    }
  }
  // Sorted on the way in, as the file's order may differ. Words repeated in the file stay
  // repeated; only Add looks for duplicates.
  for (auto& w : words) insert_sorted(std::move(w));
}

void KeywordListDialog::EditNewWord(const std::string& text) {
  new_word = text;
  edit_changed_ = true;
}

void KeywordListDialog::Add() {
  const std::string w = trimmed(new_word);
  if (!w.empty()) {
    // A word that differs from a listed one only in case counts as listed: with "int" present,
    // "INT" is dropped without a message, and the box is cleared all the same.
    const bool listed = std::any_of(items_.begin(), items_.end(),
                                    [&](const std::string& i) { return compare_nocase(i, w) == 0; });
    if (!listed) insert_sorted(w);
  }
  new_word.clear();
  edit_changed_ = false;
}

void KeywordListDialog::Delete(std::vector<size_t> selected) {
  std::sort(selected.begin(), selected.end());
  // A repeated index would otherwise erase a second word, the one that moved into the freed place.
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  // Erases from the highest index down so the remaining indexes stay valid: for 1 and 3, item 3
  // goes first and item 1 has not moved.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it)
    if (*it < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*it));
}

size_t KeywordListDialog::Rename(size_t index, const std::string& text) {
  if (index >= items_.size()) return index;
  // The item is taken out and inserted anew, because its new text may belong elsewhere in the
  // order. The text is neither trimmed nor checked for duplicates.
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  insert_sorted(text);
  // Looks for the exact text, case included; among identical words the first one's index is
  // returned.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == text) return i;
  return 0;
}

void KeywordListDialog::Reset() {
  // With no kind set there is no list to reset to, so the present words are kept.
  if (!reset_enabled()) return;
  items_.clear();
  for (const auto& w : BuiltIn(kind)) insert_sorted(w);
}

std::string KeywordListDialog::PlainForm(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) {
    if (w.empty()) continue;
    // Each word fills a zero-padded cell of a multiple of 15 bytes, with at least one zero at its
    // end: 3 or 14 letters take 15 bytes, 15 letters take 30.
    std::string cell(w.size() / 15 * 15 + 15, '\0');
    cell.replace(0, w.size(), w);
    out += cell;
  }
  return out;
}

std::string KeywordListDialog::ExtendedForm(const std::vector<std::string>& words) {
  std::string out = std::string(kExtendedKeywordHeader) + "\r\n";
  for (const auto& w : words) out += w + "\r\n";
  return out;
}

bool KeywordListDialog::save() {
  const std::string bytes = extended_ ? ExtendedForm(items_) : PlainForm(items_);
  const auto slash = path_.rfind('/');
  // Keeps the slash, so the work file lies in the target's own folder and the final rename stays
  // within one file system. A bare file name gives an empty folder, the current one.
  const std::string dir = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
  const auto tmp = plat::make_unique_file(dir + ".keywords", ".tmp");
  bool ok = false;
  if (tmp) {
    std::FILE* f = std::fopen(tmp->c_str(), "wb");
    if (f) {
      ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
      // fclose stands first in the condition so that the file is closed even after a short write.
      // It can also report an error of its own, since buffered bytes may reach the disk only then.
      ok = std::fclose(f) == 0 && ok;
    }
    ok = ok && plat::replace_file(*tmp, path_);
    if (!ok) std::remove(tmp->c_str());
  }
  if (!ok)
    error_ = with_path("The keyword file %s could not be written; it is left as it was.",
                       "ｷｰﾜｰﾄﾞﾌｧｲﾙ %s を書き込めませんでした。ﾌｧｲﾙは元のままです。", path_);
  return ok;
}

bool KeywordListDialog::Ok() {
  if (edit_changed_ && !new_word.empty()) {
    // Cancel returns with edit_changed_ still set, so the next OK asks again. No leaves the word
    // out of the list and goes on to the save.
    const int a = ui::message_box(FindText(kStrKeywordChanged), ui::Icon::kQuestion, ui::Buttons::kYesNoCancel);
    if (a == ui::kCancel) return false;
    if (a == ui::kYes) Add();
  }
  edit_changed_ = false;
  if (too_large_) return true;  // nothing was listed: the file stays as it is
  if (!save()) {
    ui::message_box(error_, ui::Icon::kWarning, ui::Buttons::kOk);
    return false;
  }
  return true;
}

}  // namespace cmn
