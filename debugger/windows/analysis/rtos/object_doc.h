// The real-time kernel's object window: one kind of object at a time
// (tasks, semaphores, event flags, mailboxes, memory pools, cyclic and
// alarm handlers, the ready, timer and alarm queues) listed with its
// state, the texts kept until the next stop, an object's detail dialog
// and the system calls of the pop-up menu.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debugger/windows/bases/kinds/holder.h"

inline constexpr int32_t kObjectKind = 0x1008;
inline constexpr int kObjectKinds = 10;
enum ObjKind : int {
  kObjTask,
  kObjSemaphore,
  kObjEventFlag,
  kObjMailbox,
  kObjMemoryPool,
  kObjCyclic,
  kObjAlarm,
  kObjReadyQueue,
  kObjTimerQueue,
  kObjAlarmQueue,
};
inline constexpr int kCmdObjMonitor = 34000, kCmdObjProperty = 35320, kCmdObjClose = 34003;
// The menu's system calls by their codes.
struct SysCallItem {
  int command;
  int code;
};
inline constexpr SysCallItem kObjSysCalls[] = {
    {34014, 65513}, {34015, 65511}, {34016, 65509}, {34018, 65503}, {34019, 65501}, {34020, 65500},
    {34021, 65497}, {34022, 65496}, {34023, 65429}, {34024, 65481}, {34025, 65488}, {34026, 65489},
    {34028, 65473}, {34029, 65428}, {34030, 65432}, {34032, 65393}, {34037, 65442},
};

class CObjView : public DocView {
 public:
  CObjView();
  // The drop-down list's items, in kind order.
  std::vector<std::string> kind_items;
  int kind = -1;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  // The list's selected row (-1: none), kept by the view.
  int selected = -1;

  void OnInitialUpdate();
  // Hint 0 reads every object again at the next fill.
  void OnUpdate(int hint);
  void SelectKind(int index);
  void FillList();
  // The columns' widths in a list of that client width.
  std::vector<int> ColumnWidths(int width) const;
  // Objects read from the target (the tests see the caches work).
  int reads = 0;

  void OnDocUpdate(CCmnDoc&) override { OnUpdate(0); }

 private:
  void clear_caches();
  bool fill_objects(int count);
  bool fill_queue();
  // The cached text(s) of object n; false when a read or format failed.
  bool texts_of(int n, std::string& first, std::string& second);
  std::array<std::vector<std::string>, 12> cache_;
};

class CObjDoc : public CCmnDoc {
 public:
  CObjDoc();
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  CObjView& view() { return *view_; }
  std::shared_ptr<CObjView> shared_view() const { return view_; }

 private:
  std::shared_ptr<CObjView> view_;
};

class CObjWindowKind : public CDebKindHolder {
 public:
  explicit CObjWindowKind(int32_t id);
  int32_t GetKind() const { return id(); }
  // Reads object `number` of the kind (-1: the kind the window shows) and
  // shows its detail dialog; a failing read prints why and shows nothing.
  static void ShowObjectDetail(int number, int kind);
};

// The window's texts in both languages (once).
void DebRegisterObjectTexts();
// A kind's name or a column's title by its id, in the current language,
// from the window's own table: the manager shares the IDE's process and
// numbers its chip set-up and compiler-page texts alike.
std::string DebObjectText(int id);
