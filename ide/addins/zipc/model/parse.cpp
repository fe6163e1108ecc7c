/*
 * Runs one received text at a time: ParseRequest reads its kind, dispatch picks the handler, and
 * the handler reads its parameters from the same cursor, so each read moves on from the last. A
 * handler returns 0 when it is done, whether or not it sent an answer, or an error code that
 * send_error turns into an answer and a log line. Handlers share answer_ and the link's state,
 * which holds the connected window. Answers go to that window, so a handler that ends the
 * connection has to answer first.
 */
#include "ide/addins/zipc/model/parse.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/kanji.h"

namespace zipc {

namespace {

// The debugger writes its message without a limit: the buffer is wide
// enough for any message it keeps.
constexpr size_t kErrorBuffer = 8192;

// Cut to the limit, never between the two bytes of a character.
std::string cut_message(const char* text, size_t limit) {
  const size_t n = ::strnlen(text, kErrorBuffer - 1);
  size_t keep = 0;
  while (keep < n) {
    // A lead byte with a byte after it counts as two; a lead byte at the very end counts as one.
    // With a limit of 511 and 510 bytes kept, a two-byte character would make 512, so the text
    // ends at 510.
    const size_t step = plat::is_sjis_lead(static_cast<unsigned char>(text[keep])) && keep + 1 < n ? 2 : 1;
    if (keep + step > limit) break;
    keep += step;
  }
  return std::string(text, keep);
}

struct VersionWord {
  Keyword request;
  uint32_t bits;
};
// Bit i asks for field i of the application information, so these bits and the order of the two
// tables below must change together. kAll is the five bits combined: 0x01 + 0x02 + 0x04 + 0x08 +
// 0x10 = 0x1F.
inline constexpr VersionWord kVersionWords[] = {
    {kGetCompanyName, 0x01}, {kGetFileVersion, 0x02}, {kGetLegalCopyright, 0x04},
    {kGetProductName, 0x08}, {kGetProductVersion, 0x10}, {kAll, 0x1F},
};
inline constexpr const char* kVersionItems[kVersionFields] = {"CompanyName", "FileVersion", "LegalCopyright",
                                                               "ProductName", "ProductVersion"};
inline constexpr Keyword kVersionAnswerWords[kVersionFields] = {kCompanyName, kFileVersion, kLegalCopyright,
                                                                kProductName, kProductVersion};

}  // namespace

// Data break 5 becomes 0x20005. Line and function breaks share one flag, so decode_handle reports
// either as a line break. Another type gets no flag, and its handle decodes as invalid.
uint32_t handle_of(int32_t number, int32_t type) {
  const uint32_t n = static_cast<uint32_t>(number);
  switch (type) {
    case addins::kBrkTypeLine:
    case addins::kBrkTypeFunction: return n | kHandleCode;
    case addins::kBrkTypeData: return n | kHandleData;
    case addins::kBrkTypeEvent: return n | kHandleEvent;
    default: return n;
  }
}

Decoded decode_handle(uint32_t handle) {
  if (handle & kHandleCode) return {addins::kBrkTypeLine, static_cast<int32_t>(handle & ~kHandleCode)};
  if (handle & kHandleData) return {addins::kBrkTypeData, static_cast<int32_t>(handle & ~kHandleData)};
  if (handle & kHandleEvent) return {addins::kBrkTypeEvent, static_cast<int32_t>(handle & ~kHandleEvent)};
  return {};
}

// Each parser has its own copy of the table because TxSpt adds bits to it according to the
// debugger in use.
CParse::CParse(Link& link) : link_(link) {
  for (auto& table : support_)
    for (size_t i = 0; i < kSupportRows; ++i) table[i] = kSupportTable[i].missing;
}

// Without a connection everything but a txIpc request is dropped without an answer, as that is the
// request that can connect. A text of an unknown kind is answered with kErrCommand in either case.
int CParse::ParseRequest(Window sender, std::string_view text) {
  Cursor c{std::string(text)};
  if (c.only_blank_left()) return 0;
  int result = kErrCommand;
  const Kind kind = c.NextKind();
  if (kind != kNoKind) {
    if (!link_.connected() && kind != kTxIpc) return 0;
    result = dispatch(kind, sender, c);
  }
  if (result == 0) return 1;
  send_error(result);
  return 0;
}

// A message pending in the debugger replaces the numbered error in the answer, but the log line
// and the disconnect still go by the code.
void CParse::send_error(int code) {
  std::vector<char> pending(kErrorBuffer, '\0');
  link_.api().GetErrorMessage(pending.data());
  pending.back() = '\0';
  answer_ = pending[0] != '\0' ? cut_message(pending.data(), kErrorMessageLimit) : FormatError(code, true);
  link_.answer(answer_);
  link_.display("ZIPC Request: " + FormatError(code, false) + "\r\n");
  // Comes after the answer, which needs the window TxIpc has just entered as connected.
  if (code == kErrNoSession) link_.Disconnect(false);
}

void CParse::Refuse(int code) {
  answer_ = FormatError(code, true);
  link_.answer(answer_);
  link_.display("ZIPC Request: " + FormatError(code, false) + "\r\n");
}

int CParse::dispatch(Kind kind, Window sender, Cursor& c) {
  switch (kind) {
    case kNfBrk: return NfBrk(c);
    case kNfEnd: link_.Disconnect(false); return 0;
    case kNfRun: return NfRun(c);
    case kNfTrc: return kErrParameter;
    case kTxApp: return TxApp(c);
    case kTxBrk: return TxBrk(c);
    case kTxExt: return TxExt();
    case kTxFnc: return TxFnc(c);
    case kTxIpc: return TxIpc(sender, c);
    case kTxMem: return TxMem(c);
    case kTxRun: return TxRun(c);
    case kTxSpt: return TxSpt(c);
    case kTxSym: return TxSym(c);
    case kTxTrc: return kErrParameter;
    case kOk: return ToolOk(c);
    case kNg: return ToolNg(c);
    case kNoKind: break;
  }
  return kErrCommand;
}

int CParse::NfBrk(Cursor& c) {
  if (!c.only_blank_left()) link_.notice(kNfBrk, c.rest());
  return 0;
}

// Unlike NfBrk, this strips leading blanks before passing the text on. Neither notification is
// answered.
int CParse::NfRun(Cursor& c) {
  std::string_view text = c.rest();
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  if (!text.empty()) link_.notice(kNfRun, text);
  return 0;
}

int CParse::TxApp(Cursor& c) {
  uint32_t bits = 0;
  std::string word;
  while (!c.only_blank_left()) {
    const Keyword k = c.NextParameter(word);
    uint32_t add = 0;
    for (const VersionWord& v : kVersionWords)
      if (v.request == k) add = v.bits;
    // One word that is no version keyword voids the whole request, including the words already
    // accepted. A request without words ends in the same error.
    if (add == 0) {
      bits = 0;
      break;
    }
    bits |= add;
  }
  if (bits == 0) return kErrParameter;
  std::vector<char> info(kAppInfoSize, '\0');
  link_.api().GetAppInfo(info.data());
  answer_ = "OK ";
  for (size_t i = 0; i < kVersionFields; ++i) {
    if (!(bits & (1u << i))) continue;
    const char* field = info.data() + i * kAppInfoField;
    answer_ += kVersionItems[i];
    answer_ += " \"";
    // A field may fill its slot without a terminating zero, so its length is bounded by the slot
    // size.
    answer_.append(field, ::strnlen(field, kAppInfoField));
    answer_ += "\",";
  }
  // Takes off the last comma. There always is one, because bits is not zero here.
  answer_.pop_back();
  return send_answer();
}

int CParse::TxRun(Cursor& c) {
  std::string word;
  const Keyword k = c.NextParameter(word);
  if (k == kNoKeyword) return kErrCommand;
  CInterface& api = link_.api();
  switch (k) {
    case kGo: api.Go(); break;
    case kReset: api.Reset(); break;
    case kStepInto: api.StepInto(); break;
    case kStepOut: api.StepOut(); break;
    case kStepOver: api.StepOver(); break;
    case kStop: api.Stop(); break;
    default: return kErrParameter;
  }
  answer_ = "Ok ";
  answer_ += keyword_text(k);
  return send_answer();
}

int CParse::TxExt() {
  answer_ = "OK";
  // Sent while the link state still knows the connected window.
  send_answer();
  link_.state().forget();
  return 0;
}

// The two parameters only have to be present; their values are not used. A chip kind outside the
// table ends the request without an answer.
int CParse::TxSpt(Cursor& c) {
  std::string first, second;
  c.NextParameter(first);
  c.NextParameter(second);
  if (second.empty()) return kErrParameter;
  const int chip = link_.api().GetKindOfChip();
  if (chip < 0 || chip >= static_cast<int>(kChipKinds)) return 0;
  auto& table = support_[static_cast<size_t>(chip)];
  // The bit is added to this chip's row and stays there: 0x0018 becomes 0x001A.
  if (data_break_kind() == 0) table[kSupportBrkRow] |= kNoDataBreak;
  answer_ = "OK ";
  for (size_t i = 0; i < kSupportRows; ++i) {
    char item[48];
    std::snprintf(item, sizeof item, "NonSupport %s:0x%04X,", kSupportTable[i].name, table[i]);
    answer_ += item;
  }
  answer_.pop_back();
  send_answer();
  // Follows the answer so that the tool also learns whether the target is running at this moment.
  link_.notice(kNfRun, link_.api().IsExecuting() != 0 ? "Go" : "Stop");
  return 0;
}

// Only the first parameter is handed to the debugger. A null or empty result counts as failure, so
// a call that yields no text is reported as an error.
int CParse::TxFnc(Cursor& c) {
  if (link_.api().HasDebugInfo() == 0) return kErrNoDebugInfo;
  std::string call;
  c.NextParameter(call);
  const char* result = link_.api().ExecCall(call.c_str());
  if (result == nullptr || *result == '\0') return kErrDebugger;
  answer_ = result;
  return send_answer();
}

int CParse::TxIpc(Window sender, Cursor& c) {
  LinkState& s = link_.state();
  if (link_.api().GetDebugMode() == 0) {
    // Connected only so that the refusal reaches it; the error answer
    // then drops it again.
    s.connected = sender;
    return kErrNoSession;
  }
  std::string word;
  char text[48];
  switch (c.NextParameter(word)) {
    case kConnect:
      // A connection that exists is kept, and the answer names its window: for 0x1A2B it reads
      // "Connected 0x1A2B".
      if (s.connected != 0) {
        std::snprintf(text, sizeof text, "Connected 0x%X", static_cast<unsigned>(s.connected));
        answer_ = text;
      } else {
        s.connected = sender;
        answer_ = "OK";
      }
      break;
    case kDisconnect:
      answer_ = "OK";
      // Must precede the disconnect, or the answer would have no window to go to.
      send_answer();
      link_.Disconnect(false);
      return 0;
    case kQuery:
      if (s.connected == 0) return 0;
      std::snprintf(text, sizeof text, "Connected 0x%X", static_cast<unsigned>(s.connected));
      answer_ = text;
      break;
    default: return kErrParameter;
  }
  return send_answer();
}

// The words after a version answer come in pairs of keyword and value. A pair with an unknown
// keyword is read and skipped, so the pairs after it stay aligned.
int CParse::ToolOk(Cursor& c) {
  LinkState& s = link_.state();
  if (s.last_received == 1 && !c.only_blank_left()) s.forget();
  if (s.last_sent_kind == kTxApp) {
    std::string word, value;
    while (!c.only_blank_left()) {
      const Keyword k = c.NextParameter(word);
      c.NextParameter(value);
      for (size_t i = 0; i < kVersionFields; ++i)
        if (kVersionAnswerWords[i] == k) s.emulator_version[i] = value;
    }
    s.emulator_info = s.emulator_version[kFieldProduct] + "\r\n" + s.emulator_version[kFieldCopyright];
    if (link_.hooks().show_about) link_.hooks().show_about();
  }
  return 0;
}

int CParse::ToolNg(Cursor& c) {
  link_.display("ZIPC Response: " + std::string(c.rest()) + "\r\n");
  if (link_.state().last_received == 1) link_.Disconnect(false);
  return 0;
}

// The first kind wins when the debugger reports both.
int CParse::data_break_kind() {
  int32_t kinds[2] = {0, 0};
  link_.api().GetDataBreakInformation(kinds);
  return kinds[0] != 0 ? 1 : (kinds[1] != 0 ? 2 : 0);
}

}  // namespace zipc
