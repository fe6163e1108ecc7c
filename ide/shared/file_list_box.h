// The list box of the host's file dialogs (open, save, save as) that a
// module adds its own file kinds to: each entry a text and the call the
// host makes, without arguments, when the user picks it.
#pragma once

#include <string>

namespace ide {

using FileListEntry = int (*)();

class FileListBox {
 public:
  virtual ~FileListBox() = default;
  // The index of the new entry.
  virtual int add(const std::string& text, FileListEntry entry) = 0;
  virtual void select(int index) = 0;
};

}  // namespace ide
