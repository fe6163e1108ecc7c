// The New, Open, Save and Save As dialogs: one list of file kinds, the
// main program's own entries first and then those every module adds
// through AddMenuItem, in the order added. OK, or a double click, keeps
// the selection's item data: the program's own numbers (0 the workspace,
// 2 the load module) or a module's function, -1 for no choice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/shared/file_list_box.h"

namespace hq {

class ModuleSlots;

// The kind numbers AddMenuItem receives.
enum class FileTypeDialogKind { kNew = 0, kOpen = 1, kSave = 2, kSaveAs = 3 };
inline constexpr intptr_t kWorkspaceEntry = 0, kLoadModuleEntry = 2, kNoChoice = -1;

struct FileTypeDialogRow {
  const char* class_name;
  int template_id, label_id, list_id;
};
inline constexpr FileTypeDialogRow kFileTypeDialogs[] = {
    {"CNewFileTypeDlg", 1310, 1450, 1451},
    {"COpenFileTypeDlg", 1311, 1452, 1453},
    {"CSaveFileTypeDlg", 1312, 1454, 1455},
    {"CSaveAsFileTypeDlg", 1313, 1456, 1457},
};

class FileTypeChoice final : public ide::FileListBox {
 public:
  struct Entry {
    std::string text;
    intptr_t data = kNoChoice;
    ide::FileListEntry call = nullptr;  // a module's entry
  };

  explicit FileTypeChoice(FileTypeDialogKind kind) : kind_(kind) {}

  // A module's entry.
  int add(const std::string& text, ide::FileListEntry entry) override;
  void select(int index) override;

  // As the dialog opens: the program's entries and the modules'. The
  // workspace's name decides Save's own entry (none without a workspace).
  void Fill(const ModuleSlots& slots, bool english, const std::string& workspace);
  // OK: the selection's item data is the choice.
  void Accept();
  // A double click is the selection and OK.
  void DoubleClick(int index);

  FileTypeDialogKind kind() const { return kind_; }
  const FileTypeDialogRow& row() const { return kFileTypeDialogs[static_cast<int>(kind_)]; }
  const std::vector<Entry>& entries() const { return entries_; }
  int selection() const { return selection_; }
  intptr_t chosen() const { return chosen_; }
  // The module function of the choice; null for the program's own entries
  // and for no choice.
  ide::FileListEntry chosen_call() const { return chosen_call_; }

 private:
  int add_own(std::string_view text, intptr_t data);

  FileTypeDialogKind kind_;
  std::vector<Entry> entries_;
  int selection_ = -1;
  intptr_t chosen_ = kNoChoice;
  ide::FileListEntry chosen_call_ = nullptr;
};

// Shows the dialog (its view, or the runner's modal when the program has
// none): the button that closed it.
int RunFileTypeDialog(FileTypeChoice& choice);

}  // namespace hq
