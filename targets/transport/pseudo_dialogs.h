// The dialogs through which the debug pseudo-device asks a developer for
// the values of some replies, as plain models: the values each dialog
// shows and yields, and the exchange that its OK button runs, which
// refuses what the dialog may not take (the dialog then stays open with
// the focus on the refused field). Who fills them in is an answer
// provider (pseudo_answers.h): a view, or a test's script.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trans {

// A number typed as text: "D'" or "0n" decimal, "Q'" octal, "B'"
// binary, "H'" or "0x" hexadecimal (prefixes without regard to case),
// hexadecimal without a prefix; spaces around it ignored. Empty for a
// text that is not a number, and for one whose value is 0 but which holds
// a character other than '0'.
std::optional<uint32_t> read_address_text(std::string_view text);

// The progress line of the per-entry dialogs: entry (from 1) of count, in
// the language LUMLANG chooses.
std::string entry_progress_text(unsigned entry, unsigned count);

inline constexpr char kInitialAddressText[] = "00000000";

// The answer of an exchange: kAccepted, or the index of the refused
// field (the fields' enumerators below).
inline constexpr int kAccepted = -1;

// Command 0x40 in stop-dialog mode.
struct StatusDialog {
  enum Field { kStopKind, kAddress, kChoice1, kChoice2, kNumber1, kNumber2 };
  // The lists' lengths: kind 1 is the stop, the others go on running;
  // the first choice is sent plus 1 in the low half of a byte whose high
  // half is the second.
  static constexpr int kStopKinds = 2;
  static constexpr int kChoice1Count = 15;
  static constexpr int kChoice2Count = 16;
  int stop_kind = 0;  // from the list; 1 stops the stop-dialog mode
  std::string address = kInitialAddressText;
  uint8_t flags[4] = {};  // bytes A to D, a box a bit
  int choice1 = 0;
  int choice2 = 0;
  int number1 = 0;  // kept for command 0x55
  int number2 = 0;
  uint32_t address_value = 0;  // set by an accepted exchange
  int exchange();
};

// Command 0x62.
struct TwoValueDialog {
  uint32_t value1 = 0;
  uint32_t value2 = 0;
  int exchange() { return kAccepted; }
};

// Command 0x73: the number counts only while the switch is on.
struct TraceStatusDialog {
  enum Field { kNumber };
  bool on = false;
  int number = 0;
  bool number_usable() const { return on; }
  int exchange();
};

// Command 0x75, once an entry.
struct TraceFrameDialog {
  enum Field { kChoice, kAddress1, kAddress2, kList1, kList2 };
  std::string progress;  // entry_progress_text
  int choice = 0;
  bool switch1 = false;
  bool switch2 = false;
  std::string address1 = kInitialAddressText;
  std::string address2 = kInitialAddressText;
  int list1 = 0;
  int list2 = 0;
  uint32_t address1_value = 0;
  uint32_t address2_value = 0;
  int exchange();
};

// Command 0x76: the count and the switch first.
struct ListCountDialog {
  enum Field { kCount };
  int count = 0;
  bool on = false;
  int exchange();
};

// Command 0x76, once an entry; the value is offered as the previous
// entry's plus 1.
struct ListEntryDialog {
  enum Field { kValue };
  std::string progress;
  int value = 0;
  int exchange();
};

// Fills a dialog in as a person would; false is Cancel. refused is the
// field an earlier exchange of the same dialog refused (kAccepted the
// first time), so that a provider can correct it.
class PseudoAnswers {
 public:
  virtual ~PseudoAnswers() = default;
  virtual bool status(StatusDialog& d, int refused) = 0;
  virtual bool two_values(TwoValueDialog& d, int refused) = 0;
  virtual bool trace_status(TraceStatusDialog& d, int refused) = 0;
  virtual bool trace_frame(TraceFrameDialog& d, int refused) = 0;
  virtual bool list_count(ListCountDialog& d, int refused) = 0;
  virtual bool list_entry(ListEntryDialog& d, int refused) = 0;
  // The last line of an exchange's dump while the message-box dumps are
  // on (the "$$quirk2" pseudo-device): shown in a box with OK and
  // Cancel; false is Cancel, which turns those dumps off. A provider that
  // shows no box lets them go on.
  virtual bool dump_box(const std::string& line) {
    (void)line;
    return true;
  }
};

}  // namespace trans
