// The message list of the last check run or of an opened message file:
// the rows the message pane shows, the code the user picked in it, and
// the filters by that code. Message files (".cmg") hold one finding a
// line: file;line;code;text;folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cverify::messages {

struct MsgRecord {
  std::string file, line, code, text, folder;
  bool operator==(const MsgRecord&) const = default;
};

// One line of a message file (without its line end). The text may hold
// ";" and ":": the folder is found from the end, by its last ";/" (or a
// drive colon, for files of the original host); a line with neither
// lists the rest as text and no folder. Empty fields among the first
// three are skipped over, so "a.c;;W1" gives line W1.
MsgRecord parse_message_line(std::string_view line);
// The line a record is saved as, without the line end.
std::string format_message_line(const MsgRecord& r);
// The number of a code cell: its last four characters ("W1234" 1234), 0
// when they are no number.
int code_number(std::string_view code);
// The path a row names: folder + "/" + file (the drive form with "\").
std::string row_path(const MsgRecord& r);
// The source a row names and its line, to be opened; a source that is not
// there is said (65164) and gives none.
struct RowSource {
  std::string path;
  int line = 0;
};
std::optional<RowSource> source_to_open(const MsgRecord& r);
// Whether the source a row or a log line names is there; one that is not
// is said (65164).
bool source_present(const std::string& path);

inline constexpr size_t kMaxHiddenCodes = 256;

class MessageList {
 public:
  // A file that cannot be read gives message 65277 and leaves the list as
  // it was; one that holds NUL bytes is no message file (65464).
  bool LoadMessageFile(const std::string& path);
  bool AppendMessageFile(const std::string& path);
  // The lines that pass the selected code: only that code (only = true)
  // or none of the hidden codes, the selected one joining them first.
  bool LoadFilteredMessages(const std::string& path, bool only);
  void AppendRecords(std::vector<MsgRecord> records);
  // Written under a work name and renamed when whole (65165 when not).
  bool SaveMessageList(const std::string& path) const;
  // Empties the rows, the file path, the hidden codes and the modes; the
  // selected code stays.
  void ClearMessages();

  // A click on a row (-1: below the last one) picks its code.
  void select_row(int row);

  const std::vector<MsgRecord>& rows() const { return rows_; }
  size_t count() const { return rows_.size(); }
  std::string row_text(size_t row) const { return format_message_line(rows_[row]) + "\n"; }

  int m_nSelMsgCode = 0;
  bool m_bMsgListed = false;
  std::string m_strMsgFile;
  std::vector<int16_t> m_hiddenCodes;
  bool m_bMsgModeAll = false, m_bMsgModeOnly = false, m_bMsgModeHide = false;

  // The view follows: rows added at the end, or everything changed.
  std::function<void(size_t first, size_t count)> rows_appended;
  std::function<void()> reset;

 private:
  enum class Read { kOk, kCannotOpen, kNotText };
  Read read_file(const std::string& path, std::vector<MsgRecord>& out) const;
  bool report(Read r) const;
  std::vector<MsgRecord> rows_;
};

// The display commands: the list rebuilt from the run's whole message
// file (the temporary message file), all of it, only the picked code, or
// without the hidden codes (the picked one joining them).
void ShowAllMessages(MessageList& list, const std::string& temp_file);
void ShowOnlySelected(MessageList& list, const std::string& temp_file);
void HideSelected(MessageList& list, const std::string& temp_file);
// Their enabling; idle: no run goes.
bool can_show_all(const MessageList& list, bool idle);
bool can_show_only(const MessageList& list, bool idle);
bool can_hide(const MessageList& list, bool idle);

}  // namespace cverify::messages
