// What the RAM-checker document asks of the engine, the execution thread,
// the disk and the user. The debugger's own port goes to the engine's
// RAM-checker services and the debugger's dialogs; the tests give a fake
// emulator buffer and a scratch folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "debugger/windows/analysis/ramcheck/ramcheck_records.h"

class RamCheckPort {
 public:
  virtual ~RamCheckPort() = default;
  // Whether the RAM checker can be used in this event mode.
  virtual bool Usable() = 0;
  virtual int IsEnabled() = 0;
  virtual int Enable(int on) = 0;
  // 0 the binary log, 1 CSV.
  virtual int LogFormat() = 0;
  virtual std::string LogName() = 0;
  virtual void SetLogName(const std::string& name) = 0;
  // The flag that saves a run under a free name when the set one exists.
  virtual int SaveUnderFreeName() = 0;
  virtual int MaxChannel() = 0;
  // 0 and the channel when it has an address.
  virtual int GetArea(int channel, RamCheckChannel& out) = 0;
  // 0 and the emulator's buffer, else the failure.
  virtual int GetData(uint8_t* buffer, int32_t* length) = 0;
  virtual bool BigEndian() = 0;
  // The channel's value now, size code 0, 1 or 2, the bytes in the
  // target's order; 0 when read.
  virtual int ReadMemory(uint32_t address, int32_t size_code, uint8_t* out) = 0;
  virtual int DumpOn() = 0;
  virtual void BitChars(char& zero, char& one) = 0;
  // The execution thread's mark that logging is active.
  virtual void SetActive(int on) = 0;

  // A dropped text as a symbol (its address and byte size) or an address
  // expression (size 2); false when neither, the message shown.
  virtual bool ResolveDrop(const std::string& text, uint32_t& address, int32_t& size) = 0;
  // 0 when the channel took the address; size code 0 byte, 1 word.
  virtual int SetArea(int channel, uint32_t address, int32_t size_code) = 0;
  // The RAM checker cannot be used any more: switched off, the messages
  // shown, the log-on-GO mark cleared and the window closed.
  virtual void CloseUnusable() = 0;
  virtual bool TargetRunning() = 0;
  // The window's text (0) and background (1) colours.
  virtual uint32_t WindowColour(int index) { return index == 0 ? 0 : 0xFFFFFF; }
  virtual bool CommandEnabled(int id) = 0;
  // The window's dialogs: the set-up (true on OK) and the viewer start.
  virtual bool RunSettings() = 0;
  virtual void StartViewer() = 0;

  // A numbered message, with its argument text when there is one, shown at once.
  virtual void Message(int number, const std::string& argument) = 0;
  // A file refused, its name the argument, with why ("Is a folder").
  virtual void FileMessage(int number, const std::string& name, const std::string& reason) = 0;
  // Message 8312 about an existing file: true for Yes (overwrite).
  virtual bool AskOverwrite(const std::string& name) = 0;
  // The file chooser of the log format; empty when cancelled.
  virtual std::string ChooseFile(int format) = 0;
  // The log-file dialog; true when confirmed.
  virtual bool ChooseLogFile() = 0;
  // Runs a change of the windows on the GUI thread (the execution thread
  // stops the log).
  virtual void OnGuiThread(std::function<void()> call) { call(); }
  // A line for the command window.
  virtual void CommandLine(const std::string& line) = 0;

  // The folder relative log names count from.
  virtual std::string ProjectDir() = 0;
  // Free bytes on the volume of the path; false when not known.
  virtual bool DiskFree(const std::string& path, uint64_t& bytes) = 0;
  // The largest file the path's volume holds.
  virtual uint64_t MaxFileSize(const std::string& path) = 0;
  // Bytes the log leaves free on the volume.
  virtual uint64_t Reserve() = 0;
};
