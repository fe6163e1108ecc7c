// The main program's save chooser (CFileWriteDlg): the UI layer's file
// chooser asking before it writes over a file, with F1 opening help topic
// 0x20000 + its help context when that is not 0.
#pragma once

#include <optional>
#include <string>

#include "common/ui/model/file_chooser.h"

namespace hq {

inline constexpr const char* kFileWriteDialogName = "CFileWriteDlg";
inline constexpr unsigned kHelpContextCommand = 0x20000;

class CFileWriteDlg final : public ui::FileChooserModel {
 public:
  // extension without its dot or with it; filter "Name|*.x|...|".
  CFileWriteDlg(unsigned help_context, std::string extension, std::string filter, std::string file_name);
  // The chosen path; none after Cancel.
  std::optional<std::string> Run();
  const std::string& file_name() const { return file_name_; }

 private:
  std::string file_name_;
};

}  // namespace hq
