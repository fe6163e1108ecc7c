// The RAM-checker window's lines, drops, updates and menu commands.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"

namespace {

// The digits stand over the bit cells that value_cells lays out: F at column 9 is bit 15, 7 at
// column 26 is bit 7, and the value starts at column 44. A change to either layout needs the same
// change in the other.
inline constexpr const char* kHeadLine = "address :F:E:D:C:B:A:9:8 :7:6:5:4:3:2:1:0 : value : symbol";
// 9 columns of address and " : ", 16 of high bits, a space, 16 of low bits, ": " and 4 of value
// make 48.
inline constexpr size_t kSymbolColumn = 48;
// A channel line is 48 columns and its symbol at most 119 characters.
inline constexpr int kGridColumns = 180;
inline constexpr ui::Colorref kChangedColour = 255, kInvalidColour = 8421504;

uint16_t target16(const uint8_t* p, bool big) { return ram_check_target16(p, big); }

// The digit count is a minimum width, not a cut: 0x1234 asked for in 2 digits still gives "1234",
// so callers mask the value first. Eight digits at most for 32 bits keep the text within the
// buffer.
std::string hex(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

// Bit 7 comes first, two columns a bit, 16 in all: 0xA5 with '0' and '1' gives "1 0 1 0 0 1 0 1 ".
// The bits argument is a pair of characters without a terminator, so it must not be used as a C
// string.
std::string bit_cells(uint32_t byte, const char* bits) {
  std::string s;
  for (int b = 7; b >= 0; --b) {
    s += bits[(byte >> b) & 1];
    s += ' ';
  }
  return s;
}

// Columns 9 to 47 of a channel line: the high byte's bits (blanks for a
// byte), a space, the low byte's bits, ": " and the value.
std::string value_cells(uint32_t value, bool word, const char* bits) {
  std::string s = word ? bit_cells(value >> 8 & 0xFF, bits) : std::string(16, ' ');
  s += ' ';
  s += bit_cells(value & 0xFF, bits);
  s += ": ";
  // A byte's two digits get two blanks, so the symbol starts at the same column for both sizes.
  s += word ? hex(value & 0xFFFF, 4) : hex(value & 0xFF, 2) + "  ";
  return s;
}

// The line as drawn now, each cell that differs from the one drawn before
// marked.
RamCheckLine mark(const std::string& text, const RamCheckLine* before) {
  // Without an earlier line nothing is marked, which is how a new layout is drawn plain. Otherwise
  // cells are compared by position, and cells beyond the old line's end count as changed: "12AB"
  // becoming "12CD" marks columns 2 and 3.
  RamCheckLine line{text, std::vector<bool>(text.size(), false)};
  if (!before) return line;
  for (size_t i = 0; i < text.size(); ++i)
    line.changed[i] = i >= before->text.size() || before->text[i] != text[i];
  return line;
}

// Text of blanks alone leaves a equal to b and gives an empty string. The casts matter because
// isspace is undefined for negative values, which a plain char above 127 can be.
std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

}  // namespace

// Appends one line for a byte or word and two for size code 2. The new line's index in the output
// is also the row it is compared with in lines_, so callers must put the two head lines in first
// and keep the channels in order.
void CRChkDoc::build_line(int channel, const RamCheckChannel& ch, const uint8_t* value,
                          std::vector<RamCheckLine>& out) {
  (void)channel;
  const bool big = format_.big_endian || port_->BigEndian();
  const size_t at = out.size();
  const RamCheckLine* before = layout_valid_ && at < lines_.size() ? &lines_[at] : nullptr;
  std::string first = hex(ch.address & 0xFFFFFF, 6) + " : ";
  const uint32_t word = target16(value, big);
  // A byte is taken straight from value[0], because the target's byte order matters only from two
  // bytes up.
  first += value_cells(ch.size_code == 0 ? value[0] : word, ch.size_code != 0, bits_);
  if (!ch.symbol.empty()) {
    first.resize(std::max(first.size(), kSymbolColumn), ' ');
    first += " : " + ch.symbol;
  }
  out.push_back(mark(first, before));
  if (ch.size_code != 2) return;
  // This points into lines_ while the output is a separate vector, so the pushes do not invalidate
  // it.
  const RamCheckLine* before2 = layout_valid_ && at + 1 < lines_.size() ? &lines_[at + 1] : nullptr;
  const uint32_t second_word = target16(value + 2, big);
  std::string second = std::string(6, ' ') + " : " + bit_cells(second_word >> 8, bits_) + ' ' +
                       bit_cells(second_word & 0xFF, bits_) + ":" + std::string(6, ' ') + hex(second_word, 4) + " ";
  out.push_back(mark(second, before2));
}

// Reads each set channel from the target's memory, or hands over to show_latest while a log runs.
// The new lines are built aside because build_line still compares them with the old ones in
// lines_.
void CRChkDoc::Redraw() {
  if (logging_) {
    show_latest();
    return;
  }
  std::vector<RamCheckLine> out;
  out.push_back(mark(std::string("RAM Logging : ") + (port_->IsEnabled() ? "enable" : "disable"), nullptr));
  out.push_back(mark(kHeadLine, nullptr));
  // A negative count becomes 0, which leaves just the two head lines.
  const int max = std::clamp(port_->MaxChannel(), 0, ramlog::kMaxChannels);
  for (int c = 0; c < max; ++c) {
    RamCheckChannel ch;
    // A channel without an area takes no row, so a row number does not tell the channel number.
    if (port_->GetArea(c, ch) != 0) continue;
    uint8_t value[4] = {};
    // A failed read ends the list at this channel; the lines built before it are still shown.
    if (port_->ReadMemory(ch.address, ch.size_code, value) != 0) break;
    build_line(c, ch, value, out);
  }
  lines_ = std::move(out);
  // Set only once lines_ holds the new rows: from now on the next drawing may mark differences
  // against them.
  layout_valid_ = true;
  paint_grid();
}

void CRChkDoc::show_latest() {
  // The last sample of each channel in the read's last block, at the
  // log's own block size (a masked block has its prefix).
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<RamCheckLine> out;
  out.push_back(mark(std::string("RAM Logging : ") + (port_->IsEnabled() ? "enable" : "disable"), nullptr));
  out.push_back(mark(kHeadLine, nullptr));
  // The second byte of a read is its number of blocks. With 3 blocks the last one starts two block
  // sizes after the head; 0 is handled apart so that the subtraction cannot wrap.
  const uint32_t blocks = buffer_[1];
  const size_t size = ram_check_block_size(format_);
  const size_t block = kRamCheckHeadSize + size * (blocks == 0 ? 0 : blocks - 1);
  // The count comes from the read itself, so the block must also end inside the buffer before a
  // sample is taken from it.
  const bool have = blocks != 0 && block + size <= buffer_.size();
  const size_t parts = block + (format_.masked ? ramlog::kMaskPrefixSize : 0) + ramlog::kRowsSize;
  for (size_t i = 0; i < channels_.size(); ++i) {
    const RamCheckChannel& ch = channels_[i];
    uint8_t value[4] = {};
    const RamCheckLine* before = i + 2 < lines_.size() ? &lines_[i + 2] : nullptr;
    if (!have) {
      if (before) out.push_back(*before);
      continue;
    }
    // The channel parts follow the rows in the order of channels_. Samples are two bytes each, so
    // the last one is 2 * (kSamplesPerBlock - 1) bytes into its part.
    const uint8_t* sample = buffer_.data() + parts + ramlog::kChannelPartSize * i + 2 * (ramlog::kSamplesPerBlock - 1);
    // An odd channel address samples the word below it: its own byte
    // comes second.
    value[0] = (ch.address & 1) ? sample[1] : sample[0];
    value[1] = (ch.address & 1) ? sample[0] : sample[1];
    build_line(static_cast<int>(i), ch, value, out);
  }
  lines_ = std::move(out);
  layout_valid_ = true;
  paint_grid();
}

bool CRChkDoc::OnCreateViews() {
  if (!port_->Usable()) {
    port_->Message(kRamCheckMsgEventMode, std::string());
    return false;
  }
  // The channels' lines at most, two for a long one, and a screen's width.
  grid_->SetGridSize(kGridColumns, 2 + 2 * ramlog::kMaxChannels + 1);
  if (!grid_->has_grid()) return false;
  // Size, colours, then lines: paint_grid does nothing without a grid, and it writes text by
  // colour slot.
  load_colours();
  Redraw();
  return true;
}

// paint_grid writes unchanged cells in slot 0 and changed ones in slot 1; all slots share the
// window's background.
void CRChkDoc::load_colours() {
  const ui::Colorref text = port_->WindowColour(0), back = port_->WindowColour(1);
  grid_->SetColor(0, text, back);
  grid_->SetColor(1, kChangedColour, back);
  grid_->SetColor(2, kInvalidColour, back);
}

// New colours need a repaint but no new lines, since the cells were written with slot numbers. The
// command goes on to the base class in either case.
int CRChkDoc::Command(int32_t code, int32_t value, const char* text) {
  if (code == kCommandColours && grid_->has_grid()) {
    load_colours();
    grid_->surface().invalidate(nullptr);
  }
  return CCmnDoc::Command(code, value, text);
}

void CRChkDoc::paint_grid() {
  if (!grid_->has_grid()) return;
  grid_->ClearGrid();
  for (size_t l = 0; l < lines_.size(); ++l) {
    const RamCheckLine& line = lines_[l];
    // Runs of one colour: changed cells in slot 1.
    size_t start = 0;
    // The run always takes in its first cell, so the loop moves on each time. "AB12" with the last
    // two cells changed is written as "AB" at column 0 in slot 0, then "12" at column 2 in slot 1.
    while (start < line.text.size()) {
      const bool changed = start < line.changed.size() && line.changed[start];
      size_t end = start;
      while (end < line.text.size() && (end < line.changed.size() && line.changed[end]) == changed) ++end;
      grid_->WriteText(static_cast<int>(start), static_cast<int>(l),
                       std::string_view(line.text).substr(start, end - start), changed ? 1 : 0);
      start = end;
    }
  }
  grid_->surface().invalidate(nullptr);
}

int CRChkDoc::DropText(const std::string& dropped) {
  const std::string text = trim(dropped);
  if (text.empty()) return 0;
  uint32_t address = 0;
  int32_t size = 2;
  if (!port_->ResolveDrop(text, address, size)) return -1;
  // Only size 1 makes a byte channel; every other size, 4 included, is set as a word.
  const int32_t code = size == 1 ? 0 : 1;
  const int max = std::clamp(port_->MaxChannel(), 0, ramlog::kMaxChannels);
  for (int c = 0; c < max; ++c) {
    RamCheckChannel ch;
    // The first channel in order that is free or holds the address is taken. Addresses are
    // compared in 24 bits, so 0x01001000 matches 0x001000.
    if (port_->GetArea(c, ch) != 0 || (ch.address & 0xFFFFFF) == (address & 0xFFFFFF)) {
      if (port_->SetArea(c, address, code) != 0) return -1;
      // The rows may shift, and comparing them with the old ones would mark cells that only moved.
      layout_valid_ = false;
      UpdateAllViews();
      return 0;
    }
  }
  port_->Message(kRamCheckMsgTooMany, std::string());
  return -1;
}

// Returns 1 for an event dealt with and 0 for one left alone. While logging, events redraw
// nothing, because UpdateLog asks for the views itself.
int CRChkDoc::Update(const DebWindowUpdate& update) {
  if (logging_) return 1;
  switch (update.event) {
    case 0:
    case kEventRamCheck:
    case kEventEmulatorEvents:
      if (!port_->Usable()) {
        // The live port closes this kind of window in the call, so nothing of the document may be
        // used after it.
        port_->CloseUnusable();
        return 1;
      }
      if (update.event != kEventEmulatorEvents) layout_valid_ = false;
      UpdateAllViews();
      return 1;
    case kEventReload:
      layout_valid_ = false;
      UpdateAllViews();
      return 1;
    // The layout stays valid here, so the cells whose values differ are marked.
    case kEventMemory:
    case kEventMonitor:
      UpdateAllViews();
      return 1;
    case 2:
    case 3:
    case 4:
      return 1;
    default:
      return 0;
  }
}

int CRChkDoc::ChooseLogFile() { return port_->ChooseLogFile() ? 1 : 0; }

int CRChkDoc::OnCommand(int id) {
  switch (id) {
    case kCmdRamCheckSettings:
      // Only confirmed settings drop the layout, since they may have given the channels other
      // areas.
      if (port_->RunSettings()) {
        layout_valid_ = false;
        UpdateAllViews();
      }
      return 1;
    case kCmdRamCheckFile:
      ChooseLogFile();
      return 1;
    case kCmdRamCheckViewer:
      port_->StartViewer();
      return 1;
    case kCmdRamCheckLogging:
      port_->Enable(port_->IsEnabled() ? 0 : 1);
      UpdateAllViews();
      return 1;
    default:
      return 0;
  }
}

bool CRChkDoc::IsCommandEnabled(int id) const {
  switch (id) {
    case kCmdRamCheckClose:
      return !logging_;
    case kCmdRamCheckLogging:
      // The switch cannot be turned while the target runs, and otherwise follows the window
      // command's state, not its own.
      return !port_->TargetRunning() && port_->CommandEnabled(kCmdRamCheckWindow);
    case kCmdRamCheckSettings:
    case kCmdRamCheckFile:
      return port_->CommandEnabled(id);
    default:
      return true;
  }
}

bool CRChkDoc::IsCommandChecked(int id) const { return id == kCmdRamCheckLogging && port_->IsEnabled() != 0; }

// Clearing logging_ under the lock makes a later UpdateLog return before it touches the buffer or
// file. The inner scope frees the lock before the base class closes the document.
void CRChkDoc::BeforeClose() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    close_file();
    logging_ = false;
  }
  CCmnDoc::BeforeClose();
}
