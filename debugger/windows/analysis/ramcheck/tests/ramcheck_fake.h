// A RAM checker over a script of emulator buffers, in a scratch folder.
#pragma once

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "debugger/windows/analysis/ramcheck/ramcheck_port.h"

// One scripted answer of GetData: the head bytes, with the block count taken from the vector's
// size, and the blocks that follow them.
struct FakeRead {
  uint8_t status = 0, over = 0, rcms = 0;
  std::vector<std::vector<uint8_t>> blocks;
  // The read returns -1 and leaves the buffer as it was; it is still taken off the script.
  bool fail = false;
};

// A block of the emulator with channel c's sample j worth (c << 8) + j and
// row r's word j worth (r << 12) + j, stored in the target's byte order.
inline std::vector<uint8_t> fake_block(bool big, int channels = 16, uint16_t mask = 0xFFFF, bool masked = false) {
  // Five rows of 32 bytes make the 160, then come 32 bytes a channel. A masked block is just as
  // long after its prefix: it holds sixteen packed entries whatever the mask, and expanding drops
  // those that no longer fit.
  std::vector<uint8_t> b((masked ? 4 : 0) + 160 + 32 * static_cast<size_t>(channels), 0);
  auto put = [&](size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(big ? v >> 8 : v);
    b[at + 1] = static_cast<uint8_t>(big ? v : v >> 8);
  };
  const size_t base = masked ? 4 : 0;
  // The mask is stored only for a masked block, so the default of 0xFFFF has no effect on a plain
  // one. The prefix's other two bytes stay 0.
  if (masked) put(0, mask);
  for (int r = 0; r < 5; ++r)
    for (int j = 0; j < 16; ++j) put(base + 32 * r + 2 * j, static_cast<uint16_t>((r << 12) + j));
  for (int c = 0; c < channels; ++c)
    for (int j = 0; j < 16; ++j) put(base + 160 + 32 * c + 2 * j, static_cast<uint16_t>((c << 8) + j));
  return b;
}

// The script and the settings are public fields that a test sets before the run; what the document
// did is read back from messages, asked, lines, active, closed and log_name.
class FakeRamCheck : public RamCheckPort {
 public:
  explicit FakeRamCheck(std::string dir) : dir_(std::move(dir)) {}
  bool Usable() override { return usable; }
  int IsEnabled() override { return enabled; }
  int Enable(int on) override { return enabled = on, 0; }
  int LogFormat() override { return csv; }
  std::string LogName() override { return log_name; }
  void SetLogName(const std::string& name) override { log_name = name; }
  int SaveUnderFreeName() override { return free_name; }
  // Agrees with fake_block's default of 16 channel parts. GetData lays blocks end to end, so a
  // block of another size would put the next one at the wrong offset.
  int MaxChannel() override { return 16; }
  // A channel without an entry in areas has no address, which the port reports as a failure.
  int GetArea(int channel, RamCheckChannel& out) override {
    auto it = areas.find(channel);
    if (it == areas.end()) return -1;
    out = it->second;
    return 0;
  }
  // Copies the head and then the blocks without gaps. The first call takes nothing from the script
  // and leaves length untouched, as does a call after the script has run out. The blocks must fit
  // the caller's buffer: at 672 bytes each, 97 go into kRamCheckBufferSize.
  int GetData(uint8_t* buffer, int32_t* length) override {
    // The read when logging starts tells the layout only.
    if (!started || reads.empty()) {
      started = true;
      std::memset(buffer, 0, 4);
      buffer[0] = first_status;
      return 0;
    }
    // A copy, because pop_front destroys the entry.
    FakeRead r = reads.front();
    reads.pop_front();
    if (r.fail) return -1;
    buffer[0] = r.status;
    buffer[1] = static_cast<uint8_t>(r.blocks.size());
    buffer[2] = r.over;
    buffer[3] = r.rcms;
    size_t at = 4;
    for (const auto& b : r.blocks) {
      std::memcpy(buffer + at, b.data(), b.size());
      at += b.size();
    }
    *length = static_cast<int32_t>(at);
    return 0;
  }
  bool BigEndian() override { return big; }
  // The value is made from the address: 0x2002 reads as the bytes 02 20 5A A5. Four bytes are
  // written for any size code, so out needs room for them.
  int ReadMemory(uint32_t address, int32_t, uint8_t* out) override {
    out[0] = static_cast<uint8_t>(address);
    out[1] = static_cast<uint8_t>(address >> 8);
    out[2] = 0x5A;
    out[3] = 0xA5;
    return 0;
  }
  int DumpOn() override { return dump; }
  void BitChars(char& zero, char& one) override { zero = '0', one = '1'; }
  void SetActive(int on) override { active = on; }
  // Looks in symbols first and reads anything else as hexadecimal with size 2. It does not return
  // false: std::stoul throws when the text does not start with a number, so a test has to give one
  // or the other.
  bool ResolveDrop(const std::string& text, uint32_t& address, int32_t& size) override {
    auto it = symbols.find(text);
    if (it != symbols.end()) {
      address = it->second.first;
      size = it->second.second;
      return true;
    }
    address = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    size = 2;
    return true;
  }
  int SetArea(int channel, uint32_t address, int32_t size_code) override {
    // Replaces the channel's whole entry, so a symbol set earlier is cleared.
    areas[channel] = RamCheckChannel{address, size_code, {}};
    return 0;
  }
  void CloseUnusable() override { ++closed; }
  bool TargetRunning() override { return false; }
  bool CommandEnabled(int) override { return true; }
  bool RunSettings() override { return true; }
  void StartViewer() override {}
  void Message(int number, const std::string& argument) override {
    // Recorded as "8708 log.SRL", or as the bare number when there is no argument.
    messages.push_back(std::to_string(number) + (argument.empty() ? "" : " " + argument));
  }
  void FileMessage(int number, const std::string& name, const std::string& reason) override {
    messages.push_back(std::to_string(number) + " " + name + " (" + reason + ")");
  }
  bool AskOverwrite(const std::string& name) override {
    asked.push_back(name);
    return overwrite;
  }
  std::string ChooseFile(int) override { return chosen; }
  bool ChooseLogFile() override {
    ++file_dialogs;
    // An empty dialog_name stands for a cancelled dialog and leaves log_name alone; the call is
    // counted in either case.
    if (dialog_name.empty()) return false;
    log_name = dialog_name;
    return true;
  }
  void CommandLine(const std::string& line) override { lines.push_back(line); }
  std::string ProjectDir() override { return dir_; }
  bool DiskFree(const std::string&, uint64_t& bytes) override {
    if (!free_known) return false;
    bytes = free_bytes;
    return true;
  }
  uint64_t MaxFileSize(const std::string&) override { return max_file; }
  uint64_t Reserve() override { return reserve; }

  bool usable = true, big = false, overwrite = true, free_known = true;
  int enabled = 1, csv = 0, free_name = 0, dump = 0, active = 0, closed = 0, file_dialogs = 0;
  uint8_t first_status = 0;
  // Set by the first GetData and not cleared again, so a second run on the same fake gets scripted
  // data from its first read.
  bool started = false;
  std::string log_name = "log.SRL", chosen, dialog_name;
  std::map<int, RamCheckChannel> areas;
  std::map<std::string, std::pair<uint32_t, int32_t>> symbols;
  std::deque<FakeRead> reads;
  std::vector<std::string> messages, asked, lines;
  // Large enough that small runs do not split; a test of splitting lowers max_file and free_bytes.
  uint64_t free_bytes = 1ull << 40, max_file = 0xFFFFFFFFull, reserve = 1000;

 private:
  std::string dir_;
};
