// The debugger's seven file dialogs: an open or save chooser of a file
// kind, four of them with extra controls below the file list (an address
// range, the load options, a start address, the run option, a frame
// range). Each is a model of the UI layer's chooser: its extras' values
// are records exchanged with the controls as every debugger dialog
// exchanges them, and its check of the chosen name first reads them back,
// so a bad address or frame keeps the chooser open with its message.
//
// The runners (file_runners.h) build one, seed it with the folder the kind
// remembers and show it through DebShowFileChooser: the chooser view where
// the desktop build registered one, else the host's chooser, given the
// extras' texts and states and handing back what the user left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/model/file_chooser.h"
#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/state/values.h"
#include "ide/shared/host_link.h"

class CDebFileDialog : public ui::FileChooserModel {
 public:
  // The chooser of a file kind's filter string; a default extension (".ABS")
  // or none; the extra template's id or 0; the help id of F1 (0: none).
  CDebFileDialog(bool open, int32_t file_kind, uint32_t filter_id, const char* default_extension, int template_id,
                 int help_id);
  int32_t file_kind() const { return file_kind_; }
  int help_id() const { return help_id_; }

  // The extra controls as the view shows them, the labels that take their
  // texts from strings (control, string id), and the check boxes and edits
  // a host's chooser is given, in order.
  DialogControls controls;
  struct Label {
    int control, string_id;
  };
  std::vector<Label> labels;
  std::vector<int> check_ids, field_ids;

  void OnInitDialog() override;
  bool OnFileNameOK(const std::string& chosen) override;
  bool UpdateData(bool save);

  // A chooser without a view: the host's, once.
  int RunOnHost(ide::FileChooserRequest& request);
  // The chooser in the folder: 1 and the path on OK, 0 on Cancel.
  int DoModal();

 protected:
  virtual void DoDataExchange(CDataExchange& dx) { (void)dx; }
  // The class's own set-up, before the controls are filled.
  virtual void SetUp() {}
  // After a good exchange of OK: false keeps the chooser open.
  virtual bool Accept() { return true; }

 private:
  int32_t file_kind_;
  int help_id_;
};

// Binary save: the start and end address of the image.
class CFileSaveBinDlg : public CDebFileDialog {
 public:
  CFileSaveBinDlg();
  DebValue start, end;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Load module: the three load options (on-demand load is never offered).
class CFileLoadAbsDlg : public CDebFileDialog {
 public:
  CFileLoadAbsDlg();
  int debug_info_only, automatic_map = 1, on_demand = 0;

 protected:
  void SetUp() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Binary load: the address the image goes to.
class CFileLoadBinDlg : public CDebFileDialog {
 public:
  CFileLoadBinDlg();
  DebValue start;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Procedure file: run with the main window minimised.
class CFileLoadPrcDlg : public CDebFileDialog {
 public:
  CFileLoadPrcDlg();
  int run_minimised = 0;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// A file to read (a filter string, or a pattern of its own).
class CFileReferDlg : public CDebFileDialog {
 public:
  CFileReferDlg(int32_t file_kind, uint32_t filter_id, const char* default_extension, int help_id);
};

// A file to write.
class CFileWriteDlg : public CDebFileDialog {
 public:
  CFileWriteDlg(int32_t file_kind, uint32_t filter_id, const char* default_extension, int help_id);
};

// Trace save with an extended trace board: the frames, narrowed within
// the range the caller offers.
class CFileSaveTrcDlg : public CDebFileDialog {
 public:
  CFileSaveTrcDlg();
  int32_t lowest = 0, highest = 0;
  DebValue start_frame, end_frame;

 protected:
  void SetUp() override;
  void DoDataExchange(CDataExchange& dx) override;
  bool Accept() override;
};
