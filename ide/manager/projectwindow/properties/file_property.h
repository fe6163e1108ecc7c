// The file property sheet the project page opens for its selection: the
// general page of a file (or of several), of a folder or of a debugger
// set-up file, the dependency page of a source, the input page of a
// project's target and the output page of a source. Which pages show
// follows the kind of the selected item; a read-only sheet has one Close
// button. The pages write their changes into the model when the sheet
// closes with OK (or Close).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "common/ui/model/resources.h"

class CManItem;
class CManPrjMember;
class CManProject;

namespace man_prop_ids {
inline constexpr int kInfoPage = 5212, kIncludePage = 5211, kSetupPage = 5278, kOutputPage = 5289,
                     kFolderPage = 5290;
// The file page.
inline constexpr int kName = 5500, kTime = 5503, kType = 5504, kSize = 5505, kDirectory = 6124, kBrowse = 6125;
// The folder page.
inline constexpr int kFolderName = 6135, kFolderPlace = 6137;
// The set-up page.
inline constexpr int kSetupName = 6025, kDebuggerKind = 6026, kSetupInfo = 6027;
// The dependency and input pages.
inline constexpr int kFileList = 5501, kToolList = 5502, kFileTime = 5510;
// The output page.
inline constexpr int kOutputName = 6133, kOutputTool = 6128, kOutputList = 6129, kOutputTime = 6131;
}  // namespace man_prop_ids

// The page bits, in the order the pages are added.
inline constexpr int kManPropInfo = 1, kManPropInclude = 2, kManPropSetup = 4, kManPropOutput = 8,
                     kManPropFolder = 16, kManPropInput = 32;

// The texts of the sheet in the host's language (file types, tool rows,
// labels); the Japanese forms of the templates' English texts are
// registered with the UI layer by ManRegisterPropertyTexts.
std::string ManPropertyText(uint32_t id);
// The table those texts come from. It is the sheet's own and stays out of
// the process's id space: the debugger shares the IDE's process and names
// one of its real-time OS kinds by the workspace file type's id.
std::span<const ui::StringEntry> ManPropertyStrings();
void ManRegisterPropertyTexts();
inline constexpr uint32_t kManStrBytes = 8535, kManStrClose = 8570, kManStrInput = 8656, kManStrAsmTool = 8296,
                          kManStrCplTool = 8297, kManStrUnknownTool = 8298, kManStrLinkerTool = 8654,
                          kManStrLibrarianTool = 8655, kManStrDeviceKind = 8595, kManStrPortName = 8596,
                          kManStrHostName = 8597, kManStrBaudRate = 8598, kManStrBeforeBatch = 8599,
                          kManStrAfterBatch = 8600;
// The file-type text of a member kind.
std::string ManFileTypeText(int kind);
// The kind the sheet sees an item as: a member's kind, 10 for a project
// (its target), 19 for the workspace; 0 for none.
int ManPropertyKind(CManItem* item);
// 1 while a build or another long operation runs.
int ManPropertyBuildRunning();
// 1 for a project read from the older single-configuration format: its
// folders, names and configurations are the old form's and stay as read.
int ManProjectKeepsOldForm(CManProject* project);

// A list of items; a text typed into a page (directories, names).
using ManItemList = std::vector<CManItem*>;

// The general page of one file or of several.
class CManFilePropertyInfoPage : public ui::PropertyPage {
 public:
  CManFilePropertyInfoPage();
  void SetItems(const ManItemList& items, int refresh);

  ManItemList items;
  CManItem* first = nullptr;
  std::string name, directory, type_text, size_text, time_text;
  bool directory_readonly = false, browse_enabled = true;

  bool OnInitDialog() override;
  void OnDirectoryKillFocus();
  void OnBrowse();
  bool OnApply() override;
  // The directory last shown or accepted.
  const std::string& stored_directory() const { return stored_; }

 private:
  void fill_file_info(const std::string& path);
  std::string stored_;
  // The directory the members stand in: a move is decided against it.
  std::string start_;
};

// The general page of a folder of the project window: its name.
class CManFilePropertyInfoFolderPage : public ui::PropertyPage {
 public:
  CManFilePropertyInfoFolderPage();
  void SetItem(CManItem* item) { folder = item; }

  CManItem* folder = nullptr;
  std::string name, place;
  bool name_readonly = false;
  bool ok_enabled = true;

  bool OnInitDialog() override;
  void OnNameChanged(const std::string& text);
  bool OnApply() override;
  const std::string& start_name() const { return start_; }

 private:
  std::string start_;
};

// The general page of a debugger set-up file, read only.
class CManFilePropertyInfoSupPage : public ui::PropertyPage {
 public:
  CManFilePropertyInfoSupPage();
  void SetPath(const std::string& p) { path = p; }

  std::string path;
  std::string setup_name, debugger_kind, info;

  bool OnInitDialog() override;
};

// What one build step reads or writes: the tool row, the files and the
// time of the selected file.
class CManFilePropertyListPage : public ui::PropertyPage {
 public:
  using ui::PropertyPage::PropertyPage;
  void SetItem(CManItem* it) { item = it; }

  CManItem* item = nullptr;
  std::string tool;
  std::vector<std::string> files;  // the rows as shown
  int selected = -1;
  std::string time_text;

  void OnFileSelected(int row);

 protected:
  std::vector<std::string> names_;  // the paths behind the rows
};

class CManFilePropertyIncludePage : public CManFilePropertyListPage {
 public:
  CManFilePropertyIncludePage();
  bool OnInitDialog() override;
};

class CManFilePropertyInfoInPage : public CManFilePropertyListPage {
 public:
  CManFilePropertyInfoInPage();
  bool OnInitDialog() override;
};

class CManFilePropertyInfoOutPage : public CManFilePropertyListPage {
 public:
  CManFilePropertyInfoOutPage();

  std::string output_name;
  bool name_readonly = false;

  bool OnInitDialog() override;
  void OnNameKillFocus();
  bool OnApply() override;
  const std::string& start_name() const { return start_; }

 private:
  void fill_outputs();
  void rename_rows();
  std::string start_, current_;
  std::vector<std::string> paths_;
};

class CManFilePropertySheet : public ui::PropertySheet {
 public:
  explicit CManFilePropertySheet(int editable = 1);

  int editable;
  CManFilePropertyInfoPage info_page;
  CManFilePropertyIncludePage include_page;
  CManFilePropertyInfoSupPage setup_page;
  CManFilePropertyInfoOutPage output_page;
  CManFilePropertyInfoFolderPage folder_page;
  CManFilePropertyInfoInPage input_page;

  void AddPages(const ManItemList* items, int bits);

 private:
  void close_only();
};

// The items, page bits and editable value the Properties command shows
// for a selection (the selected items' objects in tree order; null
// objects are passed over). No items: nothing is shown.
struct ManFilePropertyChoice {
  ManItemList items;
  int bits = 0;
  int editable = 1;
};
ManFilePropertyChoice ManChooseFileProperties(const ManItemList& selected);
// The sheet run modally over the items: the answer of the run.
int ManShowFileProperties(const ManItemList& items, int bits, int editable);
// The Properties command over the project page's selection.
int ManRunFileProperties();
