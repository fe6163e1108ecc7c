// The checker's three file dialogs over the UI layer's file chooser: the
// plain one (never a Help button), the save-as of a source window, which
// refuses the name of a file open in another source window, and the
// project dialog, which names its window and its confirming button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ui/model/file_chooser.h"

namespace cverify {

inline constexpr int kNameOpenElsewhere = 65349;

class CExFileDialog : public ui::FileChooserModel {
 public:
  // Open (true) or save, the default extension, the first name, the filter.
  CExFileDialog(bool open, std::string default_ext, std::string file_name, std::string filter);
  // What the chooser runs with: no help asked of it, whoever set one.
  void DoModalPlain() { help_context = 0; }
};

class CExUxoFileDlg : public CExFileDialog {
 public:
  using CExFileDialog::CExFileDialog;
  // The document whose name is chosen.
  std::string m_strDocPath;
  // The paths of the open source documents.
  std::function<std::vector<std::string>()> open_documents;
  // Its own name is taken; another open document's is refused with
  // 65349 (paths compare exactly, as Linux names do).
  bool OnFileNameOK(const std::string& chosen) override;
};

// The save-as of a source window for the document at doc_path ("" for one
// never saved): the default extension is that of the file's name and the
// name offered "*." and it ("a.c" gives "c" and "*.c"); a name without one
// offers neither. A dot in a folder's name does not count. The dialog
// opens in the document's folder.
CExUxoFileDlg source_save_as_dialog(const std::string& doc_path, const std::string& filter);

class CExPrjFileDlg : public CExFileDialog {
 public:
  using CExFileDialog::CExFileDialog;
  std::string m_strOkText;
  std::string m_strWindowText;
  void OnInitDialog() override;
};

}  // namespace cverify
