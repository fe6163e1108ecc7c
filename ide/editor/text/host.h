// What the text engine asks of its host (the editor control, a console
// program or a test): every numbered message goes out through
// ShowMessage; the loader's two questions are answered here; the control's
// events come out as calls. A host overrides what it cares about; the
// defaults show nothing and answer as a closed dialog does.
#pragma once

#include <cstdint>
#include <string>

#include "ide/editor/text/strings.h"

namespace uxo {

// The invalid-character question (dialog 303): the answer of each button,
// by the button's identifier.
enum class InvalidCharAnswer : int { kConvert = 1, kConvertAll = 0x8000, kAbort = 0x8001 };

// The conversion question (dialog 316) after a load that replaced
// characters: its two check boxes, both clear when it opens.
struct ConvertedAnswer {
  bool allow_edit = false;
  bool allow_overwrite = false;
};

class EngineHost {
 public:
  virtual ~EngineHost() = default;
  virtual void ShowMessage(const Message& message) { (void)message; }
  // question is message 1410 filled in with the byte as "0x%02x".
  virtual InvalidCharAnswer AskInvalidChar(unsigned char byte, const Message& question) {
    (void)byte;
    (void)question;
    return InvalidCharAnswer::kAbort;
  }
  virtual ConvertedAnswer AskOpenConverted() { return {}; }
  // A backup was made before the file was replaced (the BackUpFileCreated
  // event); path is the backup's full path.
  virtual void BackupCreated(const std::string& path) { (void)path; }
  // The text changed (the Change event).
  virtual void TextChanged() {}
  // For a view that mirrors the text: the bytes [start, end) of the text
  // before the change were replaced by inserted bytes (told before
  // TextChanged), or the whole text was put in anew (a reset or a load).
  virtual void TextReplaced(int32_t start, int32_t end, int32_t inserted) {
    (void)start;
    (void)end;
    (void)inserted;
  }
  virtual void TextReset() {}
};

}  // namespace uxo
