// The resident loader of the flash-monitor emulators (and the older
// models) that a stand-in device plays with --model flash: identify,
// area list, erase, register, configure, select and the image frames,
// over a state read from a text:
//
//   type HEX                       the emulator type (0090)
//   loader|common|sub ID M N P     a part's ID and version
//   condition B B B                reply bytes 19-21
//   monitor ID M N P AREA          one monitor of the table
//   area N [TEXT]                  an area and its registered text
//   mask HEX                       the configured-area mask
//   error CODE BYTE                the command CODE answers error BYTE
//   older                          an older model: every command is taken
//
// All numbers are hex but the versions. An erase takes out what it names,
// a register stores the entry's text, a configure makes the mask of the
// areas it names. Unknown commands answer error 0xF0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/fakedev/text_monitor.h"

namespace fakedev {

class FlashModel {
 public:
  // False with error set for a line it cannot read.
  bool parse(const std::string& text, std::string& error);
  std::vector<uint8_t> answer(const std::vector<uint8_t>& request);
  // A registered text is logged as "registered AREA TEXT"; null for none.
  void set_log(std::FILE* log) { log_ = log; }
  // With settings, the LAN-setting commands 0xD1 (read) and 0xD0 (write)
  // are answered over them.
  void set_lan(LanState* lan) { lan_ = lan; }

 private:
  struct Part {
    uint16_t id = 0;
    uint8_t version[3] = {};
  };
  struct Monitor {
    Part part;
    uint8_t area = 0;
  };
  std::vector<uint8_t> identify() const;
  std::vector<uint8_t> area_list() const;
  std::vector<uint8_t> erase(const std::vector<uint8_t>& r);
  std::vector<uint8_t> register_files(const std::vector<uint8_t>& r);
  std::vector<uint8_t> configure(const std::vector<uint8_t>& r);

  uint16_t type_ = 0x0090;
  Part loader_, common_, sub_;
  uint8_t condition_[3] = {};
  std::vector<Monitor> monitors_;
  std::map<uint8_t, std::string> areas_;
  uint32_t mask_ = 0;
  std::map<int, uint8_t> errors_;
  bool older_ = false;
  std::FILE* log_ = nullptr;
  LanState* lan_ = nullptr;
};

}  // namespace fakedev
