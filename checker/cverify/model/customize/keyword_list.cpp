/*
 * Loads the words of one keyword file into a list, lets the user add, change and delete them, and
 * writes the whole list back on OK. The same form value steers reading and writing, so a list goes
 * back in the layout it came from. The edit text, the current index and the list's selection are
 * kept in step by UpdateControls, which the handlers call after they change the text or the words
 * and which also decides which buttons are enabled. Changes stay in memory until OnOK, where the
 * file is replaced through a work file.
 */
#include "checker/cverify/model/customize/keyword_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "checker/cverify/model/file_error_texts.h"
#include "common/srcgui/editor/keyword_files.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "platform/nocase.h"
#include "platform/output_file.h"

namespace cverify {

namespace {

namespace id = keyword_ids;
using K = ui::ControlKind;

constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, id::kTitle, nullptr, 8, 6, 200, 10},
    {K::kEdit, id::kWord, nullptr, 8, 20, 130, 13},
    {K::kCustom, id::kList, nullptr, 8, 38, 130, 110},
    {K::kButton, id::kAdd, "&Add", 146, 20, 56, 14},
    {K::kButton, id::kChange, "&Change", 146, 38, 56, 14},
    {K::kButton, id::kDelete, "&Delete", 146, 56, 56, 14},
    {K::kDefaultButton, ui::kOk, "OK", 146, 116, 56, 14},
    {K::kButton, ui::kCancel, "Cancel", 146, 134, 56, 14},
};
constexpr ui::DialogSpec kSpec = {id::kDialog, 0, "Keywords", "Sans Serif", 9, 210, 156, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && plat::equal_nocase(s.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string builtin_c_keyword_file() {
  return srcgui::keyword_record_bytes({srcgui::kDefaultCKeywords.begin(), srcgui::kDefaultCKeywords.end()}, ' ');
}

std::string builtin_asm_keyword_file() { return srcgui::keyword_record_bytes({"asm"}, ' '); }

std::string builtin_user_function_file() { return std::string(kExtendedHeader) + "\n"; }

// In the text form the bytes "header\nfoo\r\n\nbar" give "foo", "" and "bar". A line break at the
// very end adds no empty word, and bytes without any line break hold only a header, so the list is
// empty.
std::vector<std::string> read_keyword_list(std::string_view bytes, KeywordForm form) {
  if (form == KeywordForm::kRecords) return srcgui::keyword_record_words(bytes);
  std::vector<std::string> words;
  size_t at = bytes.find('\n');
  if (at == std::string_view::npos) return words;
  ++at;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    words.emplace_back(line);
    at = end + 1;
  }
  return words;
}

// The text form starts with the same header line the reader drops, so a list survives being
// written and read again. Records are written without naming a pad, unlike the built-in lists,
// which ask for blanks.
std::string write_keyword_list(const std::vector<std::string>& words, KeywordForm form) {
  if (form == KeywordForm::kRecords) return srcgui::keyword_record_bytes(words);
  std::string out = builtin_user_function_file();
  for (const std::string& w : words) out += w + "\n";
  return out;
}

bool write_whole_file(const std::string& path, std::string_view bytes, int* error) {
  plat::OutputFile out;
  // Cleared so that a value left by an earlier call is not reported as the cause; if opening fails
  // without setting errno, EACCES stands in.
  errno = 0;
  if (!out.open(path, "wb")) {
    *error = errno != 0 ? errno : EACCES;
    return false;
  }
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  // Saved at once because finish may change errno. The write's own error is preferred, then the
  // one left after finish, then EIO, so a failure never reports 0.
  const int write_error = errno;
  if (!out.finish(written)) {
    *error = write_error != 0 ? write_error : errno != 0 ? errno : EIO;
    return false;
  }
  *error = 0;
  return true;
}

const ui::DialogSpec& CKeywordListDlg::spec() { return kSpec; }

bool CKeywordListDlg::OnInitDialog() {
  words_.clear();
  m_nIndex = 0;
  selected_ = -1;
  m_strWord.clear();
  // Made when missing, as the editor page expects to find it afterwards;
  // a file the user may only read is still shown.
  int fd = ::open(m_strFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A file without write permission refuses O_RDWR but may still open for reading. If this second
  // try fails too, the error reported is its own: a missing file in a folder that cannot be
  // written ends as ENOENT.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(m_strFile.c_str(), O_RDONLY | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  std::string bytes;
  if (fd >= 0) {
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      char buf[65536];
      for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
          // A signal arriving before any data was read is no failure, so the read is simply
          // repeated.
          if (errno == EINTR) continue;
          error = errno;
          break;
        }
        bytes.append(buf, static_cast<size_t>(n));
      }
    } else {
      error = EISDIR;
    }
    ::close(fd);
  }
  // Runs even after an error, so the words read before a failure are still listed.
  words_ = read_keyword_list(bytes, m_form);
  if (error != 0) {
    ui::message_box(ui::format_text(id::kUnreadable, m_strFile) + "\n" + file_error_cause(error, m_strFile), ui::Icon::kWarning);
    UpdateControls(false);
    return true;
  }
  select(0);
  m_strWord = selected_ >= 0 ? words_[0] : std::string();
  UpdateControls(false);
  return true;
}

// Sets the highlighted row only and leaves m_nIndex alone. An index outside the list, or any index
// in an empty one, becomes -1.
void CKeywordListDlg::select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(words_.size()) ? index : -1;
}

// With "if", "int" and "while" in the list, typing "in" moves to index 1 and enables Add and
// Change; typing on to "int" disables both, as the word is already there. Text that matches no
// beginning keeps the former index, so Change then acts on that word. Callers that have just set
// the index pass false: a search for "int" in a list of "integer" and "int" would jump back to the
// first.
void CKeywordListDlg::UpdateControls(bool search) {
  if (words_.empty()) {
    add_ = !m_strWord.empty();
    change_ = delete_ = false;
    return;
  }
  if (m_strWord.empty()) {
    m_nIndex = 0;
    select(0);
    add_ = change_ = false;
    delete_ = true;
    return;
  }
  if (search) {
    for (size_t i = 0; i < words_.size(); ++i)
      if (starts_with_nocase(words_[i], m_strWord)) {
        m_nIndex = static_cast<int>(i);
        break;
      }
  }
  // The index is brought into range before it is used to read words_ below.
  if (m_nIndex < 0 || m_nIndex >= static_cast<int>(words_.size())) m_nIndex = 0;
  select(m_nIndex);
  const bool same = plat::equal_nocase(words_[static_cast<size_t>(m_nIndex)], m_strWord);
  add_ = change_ = !same;
  delete_ = true;
}

// New words go to the end and are not sorted. The edit text then equals the current word, so
// UpdateControls turns Add and Change off.
void CKeywordListDlg::add_word() {
  words_.push_back(m_strWord);
  m_nIndex = static_cast<int>(words_.size()) - 1;
  select(m_nIndex);
  m_strWord = words_[static_cast<size_t>(m_nIndex)];
  UpdateControls(false);
}

void CKeywordListDlg::OnAdd() {
  // The limit counts bytes, not characters, and holds for the text form too: 15 bytes pass, 16 are
  // refused with the list unchanged.
  if (m_strWord.size() > kKeywordBytes) {
    ui::message_box(ui::text(id::kTooLong), ui::Icon::kInformation);
    return;
  }
  if (m_strWord.empty()) return;
  add_word();
}

void CKeywordListDlg::OnChange() {
  if (m_strWord.size() > kKeywordBytes) {
    ui::message_box(ui::text(id::kTooLong), ui::Icon::kInformation);
    return;
  }
  if (m_strWord.empty() || words_.empty()) return;
  // The old word is removed and the new one appended, so a changed word moves: changing "int" to
  // "long" in "if", "int", "while" gives "if", "while", "long" with index 2 current.
  words_.erase(words_.begin() + m_nIndex);
  add_word();
}

void CKeywordListDlg::OnDelete() {
  if (words_.empty()) return;
  words_.erase(words_.begin() + m_nIndex);
  // The word that moved up into the gap becomes current. After the last of three words is deleted,
  // index 2 is out of range, so the edit is emptied, the index returns to 0 and UpdateControls
  // highlights the first word.
  select(m_nIndex);
  m_strWord = selected_ >= 0 ? words_[static_cast<size_t>(selected_)] : std::string();
  if (selected_ < 0) m_nIndex = 0;
  UpdateControls(false);
}

void CKeywordListDlg::OnEditChange(std::string_view typed) {
  m_strWord = std::string(typed);
  UpdateControls(true);
}

void CKeywordListDlg::OnSelchangeList(int index) {
  if (index < 0 || index >= static_cast<int>(words_.size())) return;
  m_nIndex = index;
  m_strWord = words_[static_cast<size_t>(index)];
  UpdateControls(false);
}

bool CKeywordListDlg::OnOK() {
  int error = 0;
  if (write_whole_file(m_strFile, write_keyword_list(words_, m_form), &error)) return true;
  // The callback is optional, and calling an empty std::function would throw.
  if (on_file_error) on_file_error(m_strFile, error);
  return false;
}

}  // namespace cverify
