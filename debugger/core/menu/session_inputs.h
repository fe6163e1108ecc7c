// The files a debug session reads while it uses them: the loaded load
// module and the procedure files that run. No output a command names (a
// log, a listing, a memory image, a register file) may be written over
// one, whatever name reaches it: they are known by device and inode, and
// the writers of the suite refuse them.
#pragma once

#include <string>

// Holds the file as an input while it lives (procedure files nest, and a
// file may run itself: the last hold lets it go).
class SessionInputHold {
 public:
  explicit SessionInputHold(const std::string& path);
  ~SessionInputHold();
  SessionInputHold(const SessionInputHold&) = delete;
  SessionInputHold& operator=(const SessionInputHold&) = delete;

 private:
  unsigned long device_ = 0, inode_ = 0;
  bool held_ = false;
};

// The loaded module: the one before is let go.
void DebSetLoadedModuleInput(const std::string& path);
// 515 with the path ("Is an input of the run" its reason) pushed when the
// path is one of the session's inputs; true then.
bool DebRefuseSessionInput(const std::string& path);
