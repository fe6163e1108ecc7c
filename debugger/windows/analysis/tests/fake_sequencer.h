// A sequencer and event tables held in memory for the sequencer windows'
// tests: levels of transitions, code and data events, the questions
// answered as the test says, and every call that changes the emulator
// written to a log.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "debugger/windows/analysis/sequencer/seq_source.h"

// Answers the sequencer windows from maps that a test fills beforehand, and changes those maps
// when a window cancels or enables something, so the next read shows the effect. Level reads,
// cancels, enables, restarts and jumps go to one log in call order, which lets a test check the
// sequence as well as the result. Questions, errors and printed lines are kept in lists of their
// own. The static makers at the end build event records to put in the tables.
class FakeSequencer : public SeqSource {
 public:
  int32_t levels = 8;
  std::map<int32_t, std::vector<SeqEntry>> level;
  int32_t events = 4;
  std::map<int32_t, evt_record> code, data;
  std::map<int32_t, std::string> symbols;
  int32_t current = 0, origin = 0, mode = 0;
  bool running = false, emulator = true, answer = true;
  std::vector<std::string> log, printed;
  std::vector<uint32_t> asked, errors;
  int shown = 0, refreshed = 0, closed = 0;

  int32_t LevelCount() override { return levels; }
  int ReadLevel(int32_t l, std::vector<SeqEntry>& out) override {
    log.push_back("read " + std::to_string(l));
    // Indexing creates the level if l is new, so reading a level the test never set gives an empty
    // list and still succeeds.
    out = level[l];
    return 0;
  }
  int CancelAll(int32_t l) override {
    log.push_back("cancel_all " + std::to_string(l));
    level[l].clear();
    return 0;
  }
  int CancelLevel(int32_t l, int32_t e) override {
    log.push_back("cancel_level " + std::to_string(l) + " " + std::to_string(e));
    auto& v = level[l];
    // An e of 0 removes the entries of kind kSeqKindEvent and keeps the others; a nonzero e
    // removes those with that event number, whatever their kind.
    std::erase_if(v, [e](const SeqEntry& x) { return e == 0 ? x.kind == kSeqKindEvent : x.event == e; });
    return 0;
  }
  void ShowMessages() override { ++shown; }
  int32_t EventMax(bool) override { return events; }
  int GetEvent(bool d, int32_t n, evt_record& out) override {
    auto& t = d ? data : code;
    auto it = t.find(n);
    // A number not in the table gives 3 and leaves out as it was. Looking up with find keeps the
    // question from adding a record.
    if (it == t.end()) return 3;
    out = it->second;
    return 0;
  }
  int EnableEvent(bool d, int32_t n, bool on) override {
    // The change after this goes through indexing, so enabling or disabling an absent number adds
    // a record for it.
    log.push_back(std::string(on ? "enable " : "disable ") + (d ? "data " : "code ") + std::to_string(n));
    (d ? data : code)[n].enable = on;
    return 0;
  }
  int CancelEvent(bool d, int32_t n) override {
    log.push_back(std::string("cancel ") + (d ? "data " : "code ") + std::to_string(n));
    (d ? data : code).erase(n);
    return 0;
  }
  int32_t CurrentLevel() override { return current; }
  int Restart() override { return log.push_back("restart"), 0; }
  std::optional<std::string> SymbolAt(uint32_t a) override {
    auto it = symbols.find(static_cast<int32_t>(a));
    if (it == symbols.end()) return std::nullopt;
    return it->second;
  }
  std::optional<uint32_t> Evaluate(const std::string& text) override {
    // Only text starting with H' has a value: H'1F gives 31. Other text records error 17 and gives
    // none. With no hex digit after the prefix, stoul throws.
    if (text.rfind("H'", 0) == 0) return static_cast<uint32_t>(std::stoul(text.substr(2), nullptr, 16));
    errors.push_back(17);
    return std::nullopt;
  }
  void PushError(uint32_t n) override { errors.push_back(n); }
  int32_t Origin() override { return origin; }
  void SetOrigin(int32_t o) override { origin = o; }
  // Each question is recorded and gets the same preset answer.
  bool Ask(uint32_t n) override { return asked.push_back(n), answer; }
  bool TargetRunning() override { return running; }
  void RefreshAll() override { ++refreshed; }
  bool OnEmulator() override { return emulator; }
  int32_t EventMode() override { return mode; }
  bool CommandEnabled(int) override { return true; }
  void PrintLine(const std::string& line) override { printed.push_back(line); }
  void CloseKind(int32_t) override { ++closed; }
  void JumpTo(bool d, uint32_t a) override { log.push_back(std::string("jump ") + (d ? "data " : "code ") + std::to_string(a)); }

  // A sequencer event from one level to another at an address.
  static evt_record transition(int32_t from, int32_t to, uint32_t address, bool enabled = true) {
    evt_record e{};
    e.seq_flag = 1;
    e.enable = enabled ? 1 : 0;
    e.from_level = from;
    e.to_level = to;
    e.address = {address, 0, 0};
    return e;
  }
  static evt_record plain(uint32_t address) {
    evt_record e{};
    e.enable = 1;
    e.address = {address, 0, 0};
    return e;
  }
};
