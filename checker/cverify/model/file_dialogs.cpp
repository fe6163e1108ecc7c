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

void CExPrjFileDlg::OnInitDialog() {
  if (!m_strOkText.empty()) accept_label = m_strOkText;
  title = m_strWindowText;
}

}  // namespace cverify
