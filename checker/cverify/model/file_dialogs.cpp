/*
 * Sets up the file chooser for opening, for saving and for projects, and decides whether a chosen
 * name may be accepted. The save-as of a source window derives its extension, pattern and folder
 * from the document's path.
 */
#include "checker/cverify/model/file_dialogs.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify {

CExFileDialog::CExFileDialog(bool open, std::string default_ext, std::string name, std::string filter_text)
{
  file_name = std::move(name);
  mode = open ? Mode::kOpen : Mode::kSave;
  default_extension = std::move(default_ext);
  filter = std::move(filter_text);
  overwrite_prompt = !open;
}

bool CExUxoFileDlg::OnFileNameOK(const std::string& chosen) {
  // Tested first because the open documents may include this one, whose own name must stay
  // allowed.
  if (chosen == m_strDocPath) return true;
  if (open_documents)
    for (const std::string& p : open_documents())
      if (p == chosen) {
        ui::message_box(ui::format_text(kNameOpenElsewhere, chosen), ui::Icon::kNone, ui::Buttons::kOk);
        focus = ui::kFileNameControl;
        return false;
      }
  return true;
}

CExUxoFileDlg source_save_as_dialog(const std::string& doc_path, const std::string& filter) {
  const size_t slash = doc_path.rfind('/');
  const size_t dot = doc_path.rfind('.');
  // For "/a.b/c" the last dot is before the last slash, so there is no extension. For "/a.c" the
  // slash is at 0 and the folder is given as "/", since the text before it would be empty.
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string ext = has_ext ? doc_path.substr(dot + 1) : std::string();
  CExUxoFileDlg d(false, ext, has_ext ? "*." + ext : std::string(), filter);
  d.m_strDocPath = doc_path;
  // It opens where the document is.
  if (slash != std::string::npos) d.directory = slash == 0 ? "/" : doc_path.substr(0, slash);
  return d;
}

void CExPrjFileDlg::OnInitDialog() {
  if (!m_strOkText.empty()) accept_label = m_strOkText;
  title = m_strWindowText;
}

}  // namespace cverify
