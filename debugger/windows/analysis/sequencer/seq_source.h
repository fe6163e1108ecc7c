// What the sequencer windows ask of the emulator: the sequencer's levels
// and their transitions, the event tables, the current level and the
// messages. The live form goes through the engine; tests give their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "debugger/engine/analysis/event_tables.h"

// One transition of a level as the sequencer reads it back.
struct SeqEntry {
  int32_t kind = 0;  // 0 event, 1 timer, anything else ends the level's list
  int32_t event = 0;
  int32_t next = 0;  // an event's below 1 and a timer's 0 go to the end
};

inline constexpr int32_t kSeqKindEvent = 0, kSeqKindTimer = 1;

class SeqSource {
 public:
  virtual ~SeqSource() = default;
  virtual int32_t LevelCount() = 0;
  // 0 with the level's entries, or the engine's error.
  virtual int ReadLevel(int32_t level, std::vector<SeqEntry>& out) = 0;
  virtual int CancelAll(int32_t level) = 0;
  virtual int CancelLevel(int32_t level, int32_t event) = 0;
  virtual void ShowMessages() = 0;

  // The event tables of the adapter emulators (data: the data events).
  virtual int32_t EventMax(bool data) = 0;
  // 0 with the event, else the engine's answer (3: no such event).
  virtual int GetEvent(bool data, int32_t number, evt_record& out) = 0;
  virtual int EnableEvent(bool data, int32_t number, bool on) = 0;
  virtual int CancelEvent(bool data, int32_t number) = 0;
  // The level the sequencer stands on now.
  virtual int32_t CurrentLevel() = 0;
  virtual int Restart() = 0;
  // The symbol at an address, when there is one.
  virtual std::optional<std::string> SymbolAt(uint32_t address) = 0;
  // An address expression's value; nothing with the errors pushed.
  virtual std::optional<uint32_t> Evaluate(const std::string& text) = 0;
  virtual void PushError(uint32_t number) = 0;
  // Who set the sequence last: 1 the three-level dialog, 2 the transitions, 0 deleted.
  virtual int32_t Origin() = 0;
  virtual void SetOrigin(int32_t origin) = 0;
  // Yes to a numbered question.
  virtual bool Ask(uint32_t number) = 0;
  virtual bool TargetRunning() = 0;
  virtual void RefreshAll() = 0;

  // The session's debugger is the emulator, and its event mode (2 the
  // performance mode, in which the sequencer is not there).
  virtual bool OnEmulator() = 0;
  virtual int32_t EventMode() = 0;
  virtual bool CommandEnabled(int id) = 0;
  // A line into the command window.
  virtual void PrintLine(const std::string& line) = 0;
  virtual void CloseKind(int32_t kind) = 0;
  // The event's address in the memory window (data) or the source windows.
  virtual void JumpTo(bool data, uint32_t address) = 0;
};

// The engine's sequencer and event tables, the core's messages.
SeqSource& DebLiveSeqSource();
