/*
 * Turns message file lines into records and back, and keeps the rows the pane shows. Files are
 * read whole into a local vector and parsed, then replace the rows or join them at the end; the
 * view is told through reset or rows_appended. The filters never work on the rows in memory: a
 * display command clears the list and reads the temporary file again, dropping rows by code
 * number. That needs m_nSelMsgCode to outlive ClearMessages, and the hidden codes to be carried
 * across it.
 */
#include "checker/cverify/model/messages/message_list.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "checker/cverify/model/messages/message_ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace cverify::messages {

namespace {

// Some hundred thousand findings; a message file is read whole.
constexpr size_t kLargestMessageFile = size_t{64} << 20;

// The next field of the first three. An empty one stays in its place (a
// row without a line number is written "a.c;;W1234;..."), so that no
// field moves into its neighbour's column and a list saved again is the
// file it was read from.
std::string_view take_field(std::string_view& rest) {
  // Without a separator the field is all that is left and the rest becomes empty, so later calls
  // give empty fields: "a.c;5;W1" ends with no text and no folder.
  const size_t end = rest.find(';');
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return field;
}

// Where the folder of the rest begins, npos for none: the last ";/", else
// the last ";X:" of a drive path.
size_t folder_start(std::string_view rest) {
  // The last ";/" wins, as the text may hold separators itself: "a;b: c;d;/w/s" gives the folder
  // "/w/s". Only when there is none is a drive path looked for.
  const size_t slash = rest.rfind(";/");
  if (slash != std::string_view::npos) return slash + 1;
  // An empty text: the folder follows the code at once.
  if (!rest.empty() && rest.front() == '/') return 0;
  // i runs from the last character down to 2, so i - 2 stays in range. In "x: y;C:\p" the colon at
  // 6 has a letter before it and ";" before that, giving 5; the colon at 1 is never reached.
  for (size_t i = rest.size(); i-- > 2;) {
    if (rest[i] == ':' && rest[i - 2] == ';' && std::isalpha(static_cast<unsigned char>(rest[i - 1])) != 0)
      return i - 1;
  }
  return std::string_view::npos;
}

}  // namespace

MsgRecord parse_message_line(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  MsgRecord r;
  std::string_view rest = line;
  r.file = take_field(rest);
  r.line = take_field(rest);
  r.code = take_field(rest);
  const size_t folder = folder_start(rest);
  if (folder == std::string_view::npos) {
    // A row written without a folder ends with the separator before it.
    if (!rest.empty() && rest.back() == ';') rest.remove_suffix(1);
    r.text = rest;
  } else {
    // folder is 0 when the rest is the folder alone, as in "a.c;1;W1;/p". Without the test, folder
    // - 1 would wrap round and the folder would be taken as text too.
    r.text = rest.substr(0, folder == 0 ? 0 : folder - 1);
    r.folder = rest.substr(folder);
  }
  return r;
}

std::string format_message_line(const MsgRecord& r) {
  std::string s;
  // The 4 is for the separators, which are written even around empty fields, so that a parsed row
  // without a folder keeps its closing ";".
  s.reserve(r.file.size() + r.line.size() + r.code.size() + r.text.size() + r.folder.size() + 4);
  s += r.file;
  s += ';';
  s += r.line;
  s += ';';
  s += r.code;
  s += ';';
  s += r.text;
  s += ';';
  s += r.folder;
  return s;
}

int code_number(std::string_view code) {
  while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back())) != 0) code.remove_suffix(1);
  while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front())) != 0) code.remove_prefix(1);
  // The result stays within 0 to 9999, which the table in LoadFilteredMessages relies on. "W12" is
  // shorter than four, begins with a letter and so gives 0.
  if (code.size() > 4) code = code.substr(code.size() - 4);
  int n = 0;
  for (char c : code) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string row_path(const MsgRecord& r) {
  // The root folder has its slash already: "/" and "c.c" give "/c.c", not "//c.c".
  if (r.folder.empty() || r.folder.front() == '/')
    return r.folder == "/" ? "/" + r.file : r.folder + "/" + r.file;
  return r.folder + "\\" + r.file;
}

std::optional<RowSource> source_to_open(const MsgRecord& r) {
  // atoi gives 0 for an empty line field, so a row without a line number still opens its source.
  RowSource s{row_path(r), std::atoi(r.line.c_str())};
  if (!source_present(s.path)) return std::nullopt;
  return s;
}

bool source_present(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) return true;
  ui::message_box(ui::format_text(ids::kSourceMissing, path), ui::Icon::kWarning, ui::Buttons::kOk);
  return false;
}

MessageList::Read MessageList::read_file(const std::string& path, std::vector<MsgRecord>& out) const {
  // A device, a FIFO or a folder is never read, nor a file far past the
  // findings of any check.
  std::string bytes;
  if (plat::read_user_file(path, bytes, kLargestMessageFile) != plat::InputFault::kNone) return Read::kCannotOpen;
  // Checked before any line is parsed, so out gets no rows from a file that is refused.
  if (bytes.find('\0') != std::string::npos) return Read::kNotText;
  std::string_view all = bytes;
  while (!all.empty()) {
    const size_t end = all.find('\n');
    out.push_back(parse_message_line(all.substr(0, end)));
    // A last line without a line end still gives a row, while a closing "\n" leaves all empty and
    // adds none. An empty line in between becomes a record of empty fields.
    if (end == std::string_view::npos) break;
    all.remove_prefix(end + 1);
  }
  return Read::kOk;
}

bool MessageList::report(Read r) const {
  if (r == Read::kOk) return true;
  ui::message_box(ui::text(r == Read::kNotText ? ids::kNotMessageFile : ids::kMessageFileUnreadable),
                  ui::Icon::kWarning, ui::Buttons::kOk);
  return false;
}

bool MessageList::LoadMessageFile(const std::string& path) {
  // Read aside first, so a failure leaves the rows as they were.
  std::vector<MsgRecord> read;
  if (!report(read_file(path, read))) return false;
  rows_ = std::move(read);
  m_bMsgListed = !rows_.empty();
  if (reset) reset();
  return true;
}

bool MessageList::AppendMessageFile(const std::string& path) {
  std::vector<MsgRecord> read;
  if (!report(read_file(path, read))) return false;
  AppendRecords(std::move(read));
  return true;
}

void MessageList::AppendRecords(std::vector<MsgRecord> records) {
  if (records.empty()) return;
  // Taken before the rows grow: the view needs the index of the first new row. With 4 rows and 1
  // added it is told (4, 1).
  const size_t first = rows_.size();
  if (rows_.empty()) {
    rows_ = std::move(records);
  } else {
    rows_.insert(rows_.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
  }
  m_bMsgListed = true;
  if (rows_appended) rows_appended(first, rows_.size() - first);
}

bool MessageList::LoadFilteredMessages(const std::string& path, bool only) {
  bool full = false;
  // The picked code joins the hidden ones once, before the file is read; 0 means nothing is
  // picked. The cast loses nothing, as select_row yields at most 9999.
  if (m_nSelMsgCode != 0 && !only) {
    const auto code = static_cast<int16_t>(m_nSelMsgCode);
    bool known = false;
    for (int16_t c : m_hiddenCodes) known = known || c == code;
    if (!known) {
      if (m_hiddenCodes.size() >= kMaxHiddenCodes)
        full = true;
      else
        m_hiddenCodes.push_back(code);
    }
  }
  std::vector<MsgRecord> read;
  if (!report(read_file(path, read))) return false;
  // With nothing picked every row passes, whatever the hidden codes hold.
  if (m_nSelMsgCode != 0) {
    // A table of the hidden numbers makes the filter one look-up a row.
    std::vector<bool> hidden(10000, false);
    for (int16_t c : m_hiddenCodes)
      if (c >= 0 && c < 10000) hidden[static_cast<size_t>(c)] = true;
    std::vector<MsgRecord> kept;
    kept.reserve(read.size());
    for (MsgRecord& r : read) {
      const int n = code_number(r.code);
      // Only the number counts, so "W1234" and "E1234" are filtered alike. With 1234 and 8202
      // hidden, a row of E8012 stays.
      const bool skip = only ? n != m_nSelMsgCode : hidden[static_cast<size_t>(n)];
      if (!skip) kept.push_back(std::move(r));
    }
    read = std::move(kept);
  }
  AppendRecords(std::move(read));
  // Said only after the rows are in the list, since a full table does not stop the filtering.
  if (full) ui::message_box(ui::text(ids::kHiddenListFull), ui::Icon::kInformation, ui::Buttons::kOk);
  return true;
}

bool MessageList::SaveMessageList(const std::string& path) const {
  plat::OutputFile out;
  bool ok = out.open(path, "wb");
  if (ok) {
    for (const MsgRecord& r : rows_) {
      const std::string line = format_message_line(r) + "\n";
      if (std::fwrite(line.data(), 1, line.size(), out.stream()) != line.size()) {
        ok = false;
        break;
      }
    }
    // finish comes before ok in the condition, so it is called after a short write as well.
    ok = out.finish(ok) && ok;
  }
  if (!ok) ui::message_box(ui::format_text(ids::kMessageFileUnwritable, path), ui::Icon::kWarning, ui::Buttons::kOk);
  return ok;
}

void MessageList::ClearMessages() {
  rows_.clear();
  m_bMsgListed = false;
  m_strMsgFile.clear();
  m_hiddenCodes.clear();
  m_bMsgModeAll = m_bMsgModeOnly = m_bMsgModeHide = false;
  // Comes last, so the view finds the rows, modes and codes already cleared.
  if (reset) reset();
}

void MessageList::select_row(int row) {
  // A row outside the list leaves this 0, which disables the two commands that need a picked code.
  m_nSelMsgCode = 0;
  if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return;
  m_nSelMsgCode = code_number(rows_[static_cast<size_t>(row)].code);
  m_bMsgListed = true;
}

namespace {

// The filters keep the hidden codes across the clear.
void rebuild(MessageList& list, const std::string& temp_file, bool only) {
  // A copy, because ClearMessages empties the list's own. The mode is set after the clear for the
  // same reason.
  const std::vector<int16_t> hidden = list.m_hiddenCodes;
  list.ClearMessages();
  list.m_hiddenCodes = hidden;
  (only ? list.m_bMsgModeOnly : list.m_bMsgModeHide) = true;
  list.LoadFilteredMessages(temp_file, only);
}

}  // namespace

void ShowAllMessages(MessageList& list, const std::string& temp_file) {
  // Drops the hidden codes as well, so a later HideSelected starts from the picked code alone.
  list.ClearMessages();
  list.m_bMsgModeAll = true;
  list.AppendMessageFile(temp_file);
}

void ShowOnlySelected(MessageList& list, const std::string& temp_file) { rebuild(list, temp_file, true); }
void HideSelected(MessageList& list, const std::string& temp_file) { rebuild(list, temp_file, false); }

bool can_show_all(const MessageList& l, bool idle) { return idle && (l.m_bMsgModeOnly || l.m_bMsgModeHide); }
bool can_show_only(const MessageList& l, bool idle) {
  // Not offered while only one code is shown already, whereas can_hide accepts all three modes.
  return idle && (l.m_bMsgModeAll || l.m_bMsgModeHide) && l.m_bMsgListed && l.m_nSelMsgCode != 0;
}
bool can_hide(const MessageList& l, bool idle) {
  return idle && (l.m_bMsgModeAll || l.m_bMsgModeOnly || l.m_bMsgModeHide) && l.m_bMsgListed &&
         l.m_nSelMsgCode != 0;
}

}  // namespace cverify::messages
