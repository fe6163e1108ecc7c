// The common module's binders of the manager (slot 1) and the debugger
// (slot 6): names looked up once, in ReadyForInitInstance, and a call per
// name that answers a fixed value while the module or the name is missing.
// A debugger without UviDebGetVersion is taken through the common module's
// own forwarders (slot 0).
#pragma once

#include <cstdint>
#include <string>

#include "ide/shared/error_scan.h"

namespace cmn {

class CUviManWrap {
 public:
  explicit CUviManWrap(void* manager);
  int DLLIsExternalEditor() const;
  void DLLOpenExternalEditor(const char* path, int line) const;
  void* DLLAddMember(const char* path, int a, int b) const;
  int DLLErrScan(const char* line, ide::ErrorScanRecord* record) const;
  bool has_error_scan() const;
  int Build() const;
  int CoaAnalyze(int value) const;
  int Make() const;
  int Compile() const;
  void Abort() const;
  intptr_t GetFirstEditState() const;
  const char* GetNextEditState(intptr_t* position) const;
  int DLLGetProjectDir(char* buffer, int size) const;
  int DLLCheckExecute() const;
  int DLLCheckDbgStartupCloseEditor() const;

 private:
  void* entries_[14] = {};
};

class CUviDebWrap {
 public:
  // common: the common module itself (its UviDeb... forwarders); null
  // leaves the debugger's own names alone.
  CUviDebWrap(void* debugger, void* common);
  // The module the names were looked up in: the debugger, or the common
  // module when the debugger lacks UviDebGetVersion.
  bool uses_common() const { return uses_common_; }
  int OpenSourceWindow(const char* path, int line) const;
  // At most 2048 characters into buffer (2049 bytes); their number.
  int GetSelection(char* buffer) const;

 private:
  void* open_ = nullptr;
  void* selection_ = nullptr;
  bool uses_common_ = false;
};

// The binders, null before ReadyForInitInstance made them and after
// ExitDLL.
CUviManWrap* manager_binder();
CUviDebWrap* debugger_binder();
void make_binders(void* manager, void* debugger, void* common);
void delete_binders();

// The manager's calls through its binder, with the not-found answers when
// there is no binder yet.
int man_error_scan(const std::string& line, ide::ErrorScanRecord& record);
int man_is_external_editor();

}  // namespace cmn
