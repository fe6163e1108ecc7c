// The two small choices of the candidate views: the six conditions that
// rule a global variable out of the direct-placement candidates, and the
// direct option file asked for in one of three modes with the project's
// list of recently used option files.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace cinspect {

class CSelectCandidateDlg {
 public:
  // Structunion, FarNear, Const, Pointer, Array, Default.
  std::array<int, 6> fields{};
  void Clear() { fields.fill(0); }
};

inline constexpr int kOptionWrite = 0, kOptionChoose = 1, kOptionReserve = 2;
inline constexpr int kTextWriteOptionTitle = 3900, kTextChooseOptionTitle = 3899, kTextReserveTitle = 3897;
inline constexpr int kTextBadFileName = 3922, kTextBadFolder = 3364, kTextFolderNotMade = 3056,
                     kTextOptionMissing = 3192, kTextListFull = 3714;
inline constexpr size_t kRecentOptionFiles = 10;

class CSelectOptionDlg {
 public:
  std::string title;
  int mode = kOptionWrite;
  std::string file;
  int readFlag = 0, commonFlag = 0;
  bool readBoxShown = false, commonBoxShown = false;
  std::vector<std::string> choices;  // the combo box's list

  // The caption from a text id; three of them also set the mode.
  void SetTitle(int textId);
  void Start(const std::vector<std::string>& recent, const std::string& directImport, const std::string& projectFile);
  // Shift, Ctrl and F2 together in the write mode.
  void KeyDown(bool shift, bool ctrl, bool f2);
  // A path the browse dialog gave: trimmed, ".dtf" added.
  void TakeBrowsed(const std::string& path);

  enum class Outcome { kStayOpen, kOk, kCancelled };
  // The checks of OK; the messages go through the program's runner.
  // `openInEditor` tells whether the built-in editor holds the path.
  Outcome Ok(const std::function<bool(const std::string&)>& openInEditor);
  // The recent list after an OK in modes 0 and 1.
  static void PutFirst(std::vector<std::string>& recent, const std::string& path);
};

}  // namespace cinspect
