// Wd513e4's breaks, settings and run control byte by byte against a
// scripted stand-in, as a table of cases: the replies the stand-in
// gives, what the debugger calls, and what must come back and go out.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "targets/emu/e4/e4.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/transport/tests/fake_fixture.h"

constinit emu::Target emu::g_target{};
namespace emu::e4 {
namespace {
constinit E4State g_state{};
}  // namespace
E4State& state() { return g_state; }
}  // namespace emu::e4

namespace {

using transport_test::FakeDevice;
using Kind = FakeDevice::Kind;
using Lines = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

std::string line(const Bytes& bytes, int sequence) {
  char b[16];
  std::snprintf(b, sizeof b, "dle 00 %02X", sequence & 0xFF);
  std::string s = b;
  for (uint8_t v : bytes) {
    std::snprintf(b, sizeof b, " %02X", v);
    s += b;
  }
  return s;
}
Lines lines(const std::vector<Bytes>& sent) {
  Lines out;
  for (size_t i = 0; i < sent.size(); ++i) out.push_back(line(sent[i], static_cast<int>(i)));
  return out;
}

DebBreakRecord hard(int32_t kind, uint16_t number, uint32_t address, uint32_t second = 0) {
  DebBreakRecord r{};
  r.kind = kind;
  r.number = number;
  r.address.address = address;
  r.end_address = second;
  r.pass_count = 1;
  return r;
}

struct Case {
  const char* name;
  const char* replies;
  std::function<int()> call;
  int result;
  const char* errors;
  std::vector<Bytes> sent;
};

void reset_state() {
  emu::e4::state() = emu::e4::E4State{};
  emu::target() = emu::Target{};
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"a hardware break of number 2 with its second word cut to 24 bits", "50=00\n",
       [] {
         const DebBreakRecord r = hard(4, 2, 0xFF0000, 0x12FF0010);
         return WvdiBrkSetHard(&r);
       },
       0, "[]", {{0x50, 0, 0, 0xFF, 0, 0, 0, 2, 0, 0xFF, 0, 0x10, 0, 0, 0x80, 0}}},
      {"hardware kind 4 number 7 is refused unsent", "",
       [] {
         const DebBreakRecord r = hard(4, 7, 0x1000);
         return WvdiBrkSetHard(&r);
       },
       -1, "[275]", {}},
      {"a trigger break (kind 6) number 7 is sent", "50=00\n",
       [] {
         DebBreakRecord r = hard(6, 7, 0x1000, 0xAB000001);
         r.access = 0x1F2;
         return WvdiBrkSetHard(&r);
       },
       0, "[]", {{0x50, 0, 0, 0, 0x10, 0, 0x20, 7, 0xAB, 0, 0, 1, 0xF2}}},
      {"comparators take 6 and 7 with their pass counts, a third gives 275", "50=00\n52=00\n50=00\n52=00\n",
       [] {
         const DebBreakRecord r = hard(1, 0, 0x2000);
         const DebBreakRecord s = hard(2, 0, 0x3000);
         const DebBreakRecord t = hard(3, 0, 0x4000);
         if (WvdiBrkSetHard(&r) != 0 || WvdiBrkSetHard(&s) != 0) return 99;
         return WvdiBrkSetHard(&t);
       },
       -1, "[275]",
       {{0x50, 0, 0, 0, 0x20, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0x80, 0},
        {0x52, 0, 0, 0, 0, 1, 0, 6},
        {0x50, 0, 0, 0, 0x30, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0x80, 0},
        {0x52, 0, 0, 0, 0, 1, 0, 7}}},
      {"a comparator whose pass count fails is cancelled and the failure returned", "50=00\n52=01 C0 00 00 00 00 00 00\n51=00\n",
       [] {
         const DebBreakRecord r = hard(1, 0, 0x2000);
         const int set = WvdiBrkSetHard(&r);
         // The slot is free again: the next comparator takes number 6.
         return set == -1 && !emu::e4::state().comparator[0].in_use ? -1 : 99;
       },
       -1, "[9219]",
       {{0x50, 0, 0, 0, 0x20, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0x80, 0},
        {0x52, 0, 0, 0, 0, 1, 0, 6},
        {0x51, 0, 0, 0, 0x20, 0, 0, 6}}},
      {"cancelling every hardware break sends byte 7 = 0, 1, 2, 3", "51=00\n51=00\n51=00\n51=00\n",
       [] {
         const DebBreakRecord r = hard(4, 0, 0x1234);
         return WvdiBrkCancelHard(&r, 0);
       },
       0, "[]",
       {{0x51, 0, 0, 0, 0x12, 0x34, 0, 0}, {0x51, 0, 0, 0, 0x12, 0x34, 0, 1}, {0x51, 0, 0, 0, 0x12, 0x34, 0, 2},
        {0x51, 0, 0, 0, 0x12, 0x34, 0, 3}}},
      {"cancelling all comparators of a kind none uses gives 275", "",
       [] {
         const DebBreakRecord r = hard(2, 0, 0);
         return WvdiBrkCancelHard(&r, 0);
       },
       -1, "[275]", {}},
      {"a data break's pass count goes only after a good set point", "50=01 C0 00 00 00 00 00 00\n",
       [] {
         DebBreakRecord r = hard(0, 1, 0x1001, 0x1001);
         r.access = 2;
         return WvdiBrkSetData(&r);
       },
       -1, "[9219]", {{0x50, 0, 0, 0, 0x10, 1, 1, 1, 0, 0, 0x10, 1, 0, 0, 0, 0, 0x21, 3, 0x80, 0}}},
      {"a hit count goes to the record's third word", "53=00 00 00 01 02\n",
       [] {
         const DebBreakRecord r = hard(4, 3, 0x1000);
         DebHitCountRecord out{};
         const int got = WvdiBrkGetHitCountOfHardBreak(&r, &out);
         return got == 1 && out.hit_count == 0x102 ? 1 : 99;
       },
       1, "[]", {{0x53, 0, 0, 3}}},
      {"performance trigger 3 stores 0x1002 as the start of the second pair, kept when refused",
       "50=01 C0 00 00 00 00 00 00\n",
       [] {
         const DebBreakRecord r = hard(0, 3, 0xFF0010);
         const int got = WvdiTriggerSetPfm(reinterpret_cast<const uint32_t*>(&r));
         return got == -1 && emu::e4::state().pfm_triggers[1][0] == 0x1002 ? -1 : 99;
       },
       -1, "[9219]", {{0x50, 0, 0, 0xFF, 0, 0x10, 0x10, 3}}},
      {"a watch break carries the cause mask of its kind", "5A=00\n",
       [] {
         uint32_t w[26] = {};
         w[0] = 6;
         w[1] = 2;
         w[2] = 0x11223344;
         w[3] = 0x123456;
         w[8] = 0xAABBCCDD;
         w[10] = 0x1EE;
         w[12] = 3;
         return WvdiBrkSetWatch(reinterpret_cast<const DebBreakRecord*>(w));
       },
       0, "[]",
       {{0x5A, 0x50, 0, 0, 0x04, 0, 0, 0x11, 0x22, 0x33, 0x44, 0, 0x12, 0x34, 0x56, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE,
         0x30}}},
      {"a watch kind without a cause mask is refused unsent", "",
       [] {
         uint32_t w[26] = {};
         w[0] = 9;
         return WvdiBrkSetWatch(reinterpret_cast<const DebBreakRecord*>(w));
       },
       -1, "[6]", {}},
      {"an event number above 4 answers 3, none stored 4", "",
       [] {
         uint32_t out[40];
         return Wvdi16EvtRead(5, out) == 3 ? Wvdi16EvtRead(2, out) : 99;
       },
       4, "[]", {}},
      {"an enabled code event goes out with its pass count, its address cut to 24 bits", "50=00\n52=00\n",
       [] {
         uint32_t w[40] = {};
         w[1] = 2;
         w[2] = 1;
         w[5] = 0xAB001234;
         w[8] = 0xFFFFFF;
         w[25] = 5;
         return Wvdi16EvtSet(w);
       },
       0, "[]",
       {{0x50, 0, 0, 0, 0x12, 0x34, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}, {0x52, 0, 0, 0, 0, 5, 0, 1}}},
      {"a hit count read while running gives the last count unsent", "53=00 00 00 00 07\n",
       [] {
         uint32_t w[40] = {};
         w[1] = 2;
         DebHitCountRecord first{}, again{};
         if (Wvdi16EvtGetHitCountOfCodeEvent(w, &first) != 0) return 99;
         emu::target().exec.executing = true;
         if (Wvdi16EvtGetHitCountOfCodeEvent(w, &again) != 0) return 98;
         return first.hit_count == 7 && again.hit_count == 7 ? 0 : 97;
       },
       0, "[]", {{0x53, 0, 0, 1}}},
      {"cancelling every code event sends 0x51 for the enabled one and frees it", "51=00\n",
       [] {
         uint32_t out[40];
         return Wvdi16EvtCancel(-1, nullptr) == 0 ? Wvdi16EvtRead(2, out) : 99;
       },
       4, "[]", {{0x51, 0, 0, 0, 0x12, 0x34, 0, 1}}},
      {"a trace stopped by a full buffer counts from its oldest frame", "62=00 00 00 00 64 00 00 00 28 01\n63=00 00 00 00 01 00 00 00 00 00 00 00 00 00\n",
       [] {
         uint32_t w[14] = {};
         int32_t out = 0;
         if (Wvdi16TrcReadStatus(w, &out) != 0) return 99;
         return w[0] == 1 && w[1] == 1 && w[7] == 99 && w[8] == 0 && out == 1 ? 0 : 98;
       },
       0, "[]", {{0x62, 0}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 1}}},
      // Without a session the read limit makes blocks of 3 frames.
      {"the first frame read asks for the oldest block from the offset on",
       "62=00 00 00 00 64 00 00 00 28 01\n63=00 00 00 00 01 00 00 00 00 00 00 00 00 00\n"
       "63=00 00 00 00 01 00 00 00 00 00 00 00 00 45\n",
       [] {
         uint32_t w[14] = {};
         if (Wvdi16TrcReadStatus(w, nullptr) != 0) return 99;
         int32_t frame = 0, count = 1;
         WvdiTraceFrame f{};
         if (Wvdi16TrcRead(&frame, &count, &f) != 0) return 98;
         return static_cast<int>(f.kind);
       },
       2, "[]", {{0x62, 0}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 1}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 3}}},
      {"the RAM checker's switch sends its value itself and its address one byte more", "A0=00\nA1=00\n",
       [] {
         const deb_addr at{0x123456, 0, 0};
         if (WvdiRamChkEnable() != 0) return 99;
         return WvdiRamChkSetAddr(3, &at, 0);
       },
       0, "[]", {{0xA0, 0x50, 1, 0, 0}, {0xA1, 0x50, 3, 0, 0x12, 0x34, 0x56, 0}}},
      {"a section whose triggers are not set has an empty result without a command", "",
       [] {
         uint32_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
         if (Wvdi16PfmReadTime(3, out) != 0) return 99;
         return out[0] == 0 && out[2] == 0xFFFFFFFF && out[3] == 0xFFFFFFFF && out[6] == 0 ? 0 : 98;
       },
       0, "[]", {}},
      {"over a serial link a section's times come from its trigger words, scaled by 25",
       "92=00 00 01 00 00 00 00 00 00 00 04 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 06 00 00 00 02 00 00 00 01\n"
       "94=00 00 01 00 00 00 05\n",
       [] {
         emu::e4::state().pfm_triggers[0][0] = 0x1000;
         emu::e4::state().pfm_triggers[0][1] = 0x1001;
         uint32_t out[8] = {};
         if (Wvdi16PfmReadTime(2, out) != 0) return 99;
         const uint32_t low[2] = {0, 50}, high[2] = {0, 250};
         uint16_t count = 0;
         if (Wvdi16PfmSearchTime(1, low, high, &count) != 0) return 98;
         return out[1] == 100 && out[3] == 50 && out[5] == 150 && out[6] == 2 && out[7] == 1 && count == 5 ? 0 : 97;
       },
       0, "[]",
       {{0x92, 0x50, 0, 1, 0, 0, 0x10, 0, 0x10, 1},
        {0x94, 0x50, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0x10, 0, 0x10, 1}}},
      {"the watchdog and the pin travel together with the kept wait", "18=00\n18=00\n18=00\n",
       [] {
         if (emu::e4::send_initial_settings() != 0 || WvdiEnvEnableWatchDog() != 0) return 99;
         return Wvdi16EnvSetExtPin(1);
       },
       0, "[]", {{0x18, 0x50, 2, 4}, {0x18, 0x50, 2, 0}, {0x18, 0x50, 2, 8}}},
      {"a wait outside 0-3 answers -1 unsent", "",
       [] {
         Wvdi16EnvSetDefaultAutoWait(4);
         int32_t wait = 0;
         Wvdi16EnvReadAutoWait(&wait);
         return Wvdi16EnvSetAutoWait(4) == -1 && wait == 2 ? -1 : 99;
       },
       -1, "[]", {}},
      {"a failed 0x18 keeps every setting", "18=01 C0 00 00 00 00 00 00\n",
       [] {
         int32_t on = 1;
         const int r = Wvdi16EnvSetResource(1);
         Wvdi16EnvReadResource(&on);
         return r == -1 && on == 0 ? -1 : 99;
       },
       -1, "[9219]", {{0x18, 0x50, 2, 6}}},
      {"with wait 3 the frequency reads eight times faster", "18=00\n11=00 00 1E 84 80\n",
       [] {
         uint32_t f = 0;
         if (Wvdi16EnvSetAutoWait(3) != 0 || WvdiEnvReadMCUFreq(&f) != 0) return 99;
         return f == 16000000 ? 0 : 98;
       },
       0, "[]", {{0x18, 0x50, 3, 4}, {0x11, 0}}},
      {"the trace-mode command carries the run mode and the trace settings", "60=00\n",
       [] { return Wvdi16TrcSetTraceEventMode(1); }, 0, "[]", {{0x60, 0, 1, 0x39}}},
      {"a bad run mode pushes 6 and still sends the trace mode twice with the old one", "60=00\n60=00\n",
       [] { return Wvdi16EnvSetRunMode(2); }, 0, "[6]", {{0x60, 0, 1, 0x79}, {0x60, 0, 1, 0x79}}},
      {"the run mode waits for the program to stop", "",
       [] {
         emu::target().exec.executing = true;
         return Wvdi16EnvSetRunMode(0);
       },
       -1, "[1028]", {}},
      {"a stop by the trace makes the next go clear it first", "40=00 80 00 FF 00 20 40 00 00 00 00 00 00\n61=00\n41=00\n",
       [] {
         WvdiExecStatus s{};
         if (WvdiExecReadStatusMCU(&s) != 0 || s.word[emu::status_word::kCause] != 8) return 99;
         return WvdiExecGoMCU();
       },
       0, "[]", {{0x40, 0}, {0x61, 0}, {0x41, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {"a failed go leaves the program stopped", "41=01 C0 00 00 00 00 00 00\n",
       [] { return WvdiExecGoMCU() == -1 && !emu::target().exec.executing ? -1 : 99; },
       -1, "[9219]", {{0x41, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      // What the family's layer serves for this model too.
      {"an FPGA block goes out behind its header", "F3=00\n",
       [] {
         const uint8_t data[3] = {0xA1, 0xB2, 0xC3};
         return WvdiInitLoadFpga(1, 2, 3, data);
       },
       0, "[]", {{0xF3, 0, 1, 2, 0, 3, 0xA1, 0xB2, 0xC3}}},
      {"listed monitors are cancelled by number", "F7=00\n",
       [] {
         const int16_t numbers[2] = {0x0102, 0x0304};
         return WvdiInitCancelFlashMon(2, numbers);
       },
       0, "[]", {{0xF7, 0, 4, 2, 0, 1, 2, 3, 4}}},
      {"a monitor block longer than a frame is refused unsent", "",
       [] {
         static uint8_t data[65535];
         const deb_addr at{0, 0, 0};
         return WvdiInitLoadMon(0, 0, &at, 65535, data);
       },
       -1, "[6]", {}},
      {"the command queue gives only the bytes that came", "E3=00 05 41 42 43\n",
       [] {
         int32_t count = 0;
         char queue[1024] = {};
         if (WvdiInitReadComQue(&count, queue) != 0) return 99;
         return count == 3 && std::string(queue) == "ABC" ? 0 : 98;
       },
       0, "[]", {{0xE3, 0}}},
      {"the adapter names itself at its monitor address", "31=00 00 00 00 11 43 45 4E 54 52 4F 20 56 65 72 20 20 31 2E 30 35 00\n",
       [] { return WvdiPrlCheckAdapter(); },
       0, "[]", {{0x31, 0, 0, 0, 0x41, 0, 0, 0, 0, 0, 0, 17, 0x01}}},
      {"an adapter of version 0.00 is refused", "31=00 00 00 00 11 43 45 4E 54 52 4F 20 56 65 72 20 20 30 2E 30 30 00\n",
       [] { return WvdiPrlCheckAdapter(); },
       -1, "[1539]", {{0x31, 0, 0, 0, 0x41, 0, 0, 0, 0, 0, 0, 17, 0x01}}},
      {"the timer's run-time counters are scaled by 25", "44=00 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07\n",
       [] {
         WvdiTimerRecord t{};
         if (WvdiEnvReadTimer(&t) != 0) return 99;
         const uint32_t* w = t.word;
         return w[0] == 1 && w[1] == 1 && w[5] == 50 && w[7] == 25 && w[8] == 0 && w[14] == 7 ? 0 : 98;
       },
       0, "[]", {{0x44, 0, 0}}},
      {"clearing the timer sends 44 00 01", "44=00\n", [] { return WvdiEnvClearTimer(); }, 0, "[]", {{0x44, 0, 1}}},
      {"the guard is on until a flag other than 1 turns it off", "",
       [] {
         const int before = WvdiMapChkGuard();
         WvdiMapSetGuard(0);
         const int off = WvdiMapChkGuard() * 10 + WvdiMapChkAccessGuard();
         WvdiMapSetGuard(1);
         return before * 100 + off * 10 + WvdiMapChkGuard();
       },
       101, "[]", {}},
      {"the ICE speed and dynamic bus widths are only kept", "",
       [] {
         int32_t speed = 0;
         if (Wvdi16CPUSetICESpeed(3) != 0 || Wvdi16CPUReadICESpeed(&speed) != 0) return 99;
         if (Wvdi16CPUSetDynamicBusWidth(0x10, 0, 0x10) != 0) return 98;
         return speed * 100 + emu::target().cpu.dynamic_bus;
       },
       313, "[]", {}},
      // Frame 0 is no data frame, frame 1 matches the address only.
      {"the data search finds the data frame whose address and data match",
       "62=00 00 00 00 64 00 00 00 28 01\n63=00 00 00 00 01 00 00 00 00 00 00 00 00 00\n"
       "63=00 00 00 00 03 00 00 00 00 00 00 00 00 E8 00 80 46 02 20 02 80 45 00 80 46 02 E0 DD 97 45\n",
       [] {
         if (Wvdi16TrcReadStatus(nullptr, nullptr) != 0) return 99;
         if (Wvdi16TrcReadTraceDataBufFlag() != 0) return 98;
         WvdiTraceSearch q{};
         q.first_index = 0;
         q.last_index = 2;
         q.address = 0x1234;
         q.mask = 0xFFFFFF;
         q.rest[1] = 0xBEEF;
         q.rest[4] = 0xFFFF;
         int32_t hit[4] = {9, 9, 9, 9};
         if (Wvdi16TrcSearch(&q, hit, 1) != 0) return 97;
         if (hit[0] != 0 || hit[1] != 1 || hit[3] != 0 || Wvdi16TrcReadTraceDataBufFlag() != 1) return 96;
         return hit[2];
       },
       2, "[]", {{0x62, 0}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 1}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 3}}},
      {"a data search without a match finds nothing and a new run clears the data-read flag",
       "62=00 00 00 00 64 00 00 00 28 01\n63=00 00 00 00 01 00 00 00 00 00 00 00 00 00\n"
       "63=00 00 00 00 03 00 00 00 00 00 00 00 00 E8 00 80 46 02 20 02 80 45 00 80 46 02 E0 DD 97 45\n",
       [] {
         if (Wvdi16TrcReadStatus(nullptr, nullptr) != 0) return 99;
         WvdiTraceSearch q{};
         q.last_index = 2;
         q.address = 0x1235;
         q.mask = 0xFFFFFF;
         int32_t hit[4] = {9, 9, 9, 9};
         if (Wvdi16TrcSearch(&q, hit, 1) != 0 || hit[1] != 0) return 98;
         const int read = Wvdi16TrcReadTraceDataBufFlag();
         emu::e4::clear_trace_cache();
         return read * 10 + Wvdi16TrcReadTraceDataBufFlag();
       },
       10, "[]", {{0x62, 0}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 1}, {0x63, 0, 0, 0, 0, 40, 0, 0, 0, 3}}},
  };
  return all;
}

class E4Cases : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    reset_state();
  }
  void TearDown() override {
    reset_state();
    TransportTest::TearDown();
  }
};

TEST_F(E4Cases, Table) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    reset_state();
    simrun::clear_stand_in_results();
    FakeDevice d(Kind::kPty, c.replies);
    ASSERT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0);
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(simrun::error_stack_text(), c.errors);
    TransClose();
    EXPECT_EQ(d.stop(), lines(c.sent));
  }
}

}  // namespace
