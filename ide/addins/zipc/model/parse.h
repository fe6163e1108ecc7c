// The tool's requests and answers: a received text split into its kind
// and parameters and run by the kind's handler, which answers through the
// link; a refused request gets its numbered error answer and a line in the
// output window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ide/addins/shared/break_info.h"
#include "ide/addins/zipc/model/grammar.h"
#include "ide/addins/zipc/model/link.h"

namespace zipc {

// Features of each message kind the module does not offer, one table per
// chip kind.
struct SupportRow {
  const char* name;
  uint16_t missing;
};
inline constexpr size_t kSupportRows = 9, kChipKinds = 3;
inline constexpr std::array<SupportRow, kSupportRows> kSupportTable = {{
    {"Notify", 0x0008}, {"txApp", 0x0000}, {"txBrk", 0x0018}, {"txExt", 0x0001}, {"txFnc", 0x0000},
    {"txMem", 0x0000}, {"txRun", 0x0000}, {"txSym", 0x0000}, {"txTrc", 0x003F},
}};
// The "txBrk" row's bit for a debugger without data breaks.
inline constexpr size_t kSupportBrkRow = 2;
inline constexpr uint16_t kNoDataBreak = 0x0002;

// Break handles: the debugger's number with the flag of its type.
inline constexpr uint32_t kHandleCode = 0x10000, kHandleData = 0x20000, kHandleEvent = 0x40000;
uint32_t handle_of(int32_t number, int32_t type);
// The type a handle names (1, 4 or 8) and its number; type 0 when invalid.
struct Decoded {
  int32_t type = 0;
  int32_t number = 0;
};
Decoded decode_handle(uint32_t handle);

// A received text is cut at this length by the channel's buffer; longer
// ones are refused whole.
inline constexpr size_t kReceiveBuffer = 2048;
// The debugger's pending error message is used up to this many bytes.
inline constexpr size_t kErrorMessageLimit = 511;
// Location texts and sequence words and segments beyond these are refused.
inline constexpr size_t kLocationLimit = 260, kSequenceWordLimit = 512;

class CParse {
 public:
  explicit CParse(Link& link);

  // 1 when a handler ran without error, else 0 (nothing to do, dropped or
  // answered with an error).
  int ParseRequest(Window sender, std::string_view text);
  // The last answer a handler built.
  const std::string& answer() const { return answer_; }
  uint16_t support_value(size_t chip, size_t row) const { return support_[chip][row]; }
  // Answers a request with the error's own text and logs it (a request
  // refused before it is read).
  void Refuse(int code);

 private:
  int dispatch(Kind kind, Window sender, Cursor& c);
  void send_error(int code);

  int TxApp(Cursor& c);
  int TxRun(Cursor& c);
  int TxExt();
  int TxSpt(Cursor& c);
  int TxFnc(Cursor& c);
  int TxIpc(Window sender, Cursor& c);
  int ToolOk(Cursor& c);
  int ToolNg(Cursor& c);
  int NfBrk(Cursor& c);
  int NfRun(Cursor& c);

  int TxBrk(Cursor& c);
  int SourceParser(Cursor& c, addins::CBrkInfo& b);
  int FunctionParser(Cursor& c, addins::CBrkInfo& b);
  int DataParser(Cursor& c, addins::CBrkInfo& b);
  int SetBreak(Keyword which, Cursor& c);
  int SetSequence(Cursor& c);
  int ApplyToBreaks(int32_t operation, Cursor& c);
  int GetBreak(Cursor& c);
  int ListBreaks();
  // Asks the debugger's data-break kinds: 1 first, 2 second, 0 none.
  int data_break_kind();

  int TxSym(Cursor& c);
  int WriteList(Keyword which, const std::string& path);
  int TxMem(Cursor& c);
  int MemoryGet(Cursor& c);
  int MemorySet(Cursor& c);

  int send_answer() {
    link_.answer(answer_);
    return 0;
  }

  Link& link_;
  std::string answer_;
  // Set while a sequence level is read: its data events take a negation.
  bool parsing_event_ = false;
  std::array<std::array<uint16_t, kSupportRows>, kChipKinds> support_;
};

}  // namespace zipc
