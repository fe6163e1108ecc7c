// Loading a file into the engine and saving the engine's text: the file
// types (character code and line breaks), their detection, the
// conversions to and from the store's Shift JIS with CR LF, the questions
// about invalid characters, the backup and the safe replacement of the
// file. One object serves one load or one save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "ide/editor/text/buffers.h"
#include "ide/editor/text/owned_list.h"
#include "ide/editor/text/strings.h"
#include "platform/input_file.h"

namespace uxo {

class TextEngine;

enum FileType : uint8_t {
  kTypeNone = 0,
  kTypeSjisCrlf = 1,
  kTypeUtf16 = 2,  // little-endian with its byte-order mark, CR LF
  kTypeEucLf = 3,
  kTypeDetect = 4,  // a request only, never a result
  kTypeSjisLf = 5,
  kTypeEucCrlf = 6,
};

// The output codes ConvertForSave writes.
enum OutputCode : int { kCodeSjis = 1, kCodeUtf16 = 2, kCodeEuc = 3, kCodeUtf16Be = 4 };

// A file's form as a load read it, which a save by detection writes
// again: its type, and for UTF-16 what the type does not tell.
struct FileForm {
  uint8_t type = kTypeNone;
  bool big_endian = false;  // UTF-16 marked FE FF
  bool lf = false;          // UTF-16 whose first line end is a lone LF
};

// The control's backup settings.
struct BackupSettings {
  bool create = false;
  std::string prefix;
  std::string suffix;
  std::string extension = "BAK";
};

// A display line on which a line cut at the display-line limit starts.
struct LongLine : ListNode<LongLine> {
  explicit LongLine(uint32_t n) : number(n) {}
  uint32_t number;  // from 1
};

class CTextFileIO {
 public:
  explicit CTextFileIO(TextEngine& control) : control_(control) {}

  // Reads the file whole (the name taken literally); false with fault()
  // telling why.
  // shown is the name its messages give (the path when empty).
  bool ReadWholeFile(const std::string& path, std::string_view shown = {});
  plat::InputFault fault() const { return fault_; }
  // The file's bytes as read.
  std::string_view data() const { return data_; }
  void SetData(std::string_view bytes);

  // 1, 2, 3, 5 or 6; 0 without data. The scan for the code stops at the
  // first NUL byte; the line ends are those of the file's first line end
  // wherever the scan stopped.
  uint8_t DetectFileType();
  // The type with the form of a UTF-16 file: its mark and first line end.
  FileForm DetectFileForm();

  // Converts the data by the request's code (its low byte: 1-3, or 4 to
  // detect) and puts it into the control. False when the code is not one
  // of those, when a UTF-16 file is no UTF-16 text (message 1418: the
  // control is untouched) or when the user aborts at an invalid character
  // (the control is left empty).
  bool LoadIntoControl(uint16_t request);

  // One line from EUC-JP (when euc) to Shift JIS, and its invalid bytes
  // made blanks as the user answers; false when the user aborts.
  bool ConvertLine(std::string& line, bool euc, bool& replace_all);
  // Adds a converted line to the text and the line table; length is
  // lowered when the line is cut at the display-line limit.
  void AppendLine(std::string_view line, uint32_t id, uint32_t& display_line, uint32_t& length, bool break_followed);
  // Hands the collected text to the store; false when it cannot take all
  // of it (it then holds as much as it can).
  bool SetTextIntoEdit(GrowBuffer& text);

  // Writes the control's text to path as file type `type`, with a backup
  // by the settings; every failure is a message and false, the file
  // untouched.
  bool SaveText(uint16_t type, const std::string& path, const BackupSettings& backup);
  // The bytes to write for text in the code, LF breaks unless crlf; false
  // when a character has no form in the code (UTF-16 of either byte
  // order, EUC-JP).
  bool ConvertForSave(std::string_view text, int code, bool crlf);
  const std::string& save_data() const { return save_data_.bytes(); }

  uint8_t file_type() const { return file_type_; }
  FileForm form() const { return {file_type_, utf16_big_, utf16_lf_}; }
  bool chars_replaced() const { return chars_replaced_; }
  // The user stopped the load at an invalid character: the text is gone.
  bool aborted() const { return aborted_; }
  bool crlf_style() const { return crlf_style_; }
  const OwnedList<LongLine>& long_lines() const { return long_lines_; }

 private:
  void show(int number, std::initializer_list<std::string> args, ui::Icon icon) const;
  // The message of a file that could not be created (1409); a folder, a
  // FIFO or a device standing at path is told after it, with its name.
  void show_cannot_create(const std::string& path) const;
  bool write_backup(const std::string& full, const std::string& name) const;

  TextEngine& control_;
  plat::InputFile input_;
  std::string owned_;  // bytes given by SetData or converted from UTF-16
  std::string_view data_;
  plat::InputFault fault_ = plat::InputFault::kNone;
  std::string path_;
  size_t grow_step_ = 0;
  size_t expected_lines_ = 0;  // display lines the store can expect
  uint8_t file_type_ = kTypeNone;
  bool utf16_big_ = false, utf16_lf_ = false;
  bool chars_replaced_ = false;
  bool aborted_ = false;
  bool crlf_style_ = false;
  GrowBuffer text_;
  GrowBuffer save_data_;
  OwnedList<LongLine> long_lines_;
};

// SetBkupFileName's checks of a naming rule: the number of the message
// that refuses it (too long, or a character no file name may hold), or 0.
int CheckBackupRule(std::string_view prefix, std::string_view suffix, std::string_view extension);
// The extension SetBkupFileName keeps of what it was given: "BAK" for
// none, the text after the first period when there is one.
std::string BackupExtensionOf(std::string_view given);

}  // namespace uxo
