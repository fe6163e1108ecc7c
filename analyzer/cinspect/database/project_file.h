// One file of an analysis project as the project tree, the stack tree
// and the lists of files to analyse again hold it, the record the trees
// attach to their items, the character splitter of the double-byte-aware
// path functions, and the system test behind the call graph's
// coordinate limit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cinspect {

// The kinds of the project's files.
enum FileKind : int {
  kKindByExtension = -1,
  kKindNone = 0,  // a source of the project tree shown with image 3
  kKindSource = 1,
  kKindHeader = 2,
  kKindStack = 3,
  kKindProject = 4,
  kKindOther = 5,
};

// The kind a file name's extension gives (compared without case).
int kind_of_extension(std::string_view path);

class CProjectFile {
 public:
  // kind kKindByExtension takes the kind from the extension.
  CProjectFile(std::string path, int kind);
  virtual ~CProjectFile() = default;

  std::string GetPathName() const { return path_; }
  std::string GetFileName() const { return name_; }
  std::string GetTitle() const { return title_; }
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  const std::string& title() const { return title_; }

  int kind;

 private:
  std::string path_;
  std::string name_;
  std::string title_;
};

// The item data of the project and stack trees: a stack mark (0 when the
// entry is added, -1 once the user removed the source's stack file) and
// the entry, which the project's lists own.
struct CTreeItemData {
  int16_t stack_mark = 0;
  CProjectFile* entry = nullptr;
};
inline constexpr int16_t kStackFileRemoved = -1;

// A text split into its characters: single bytes, and double-byte
// characters of the code names are read in (plat::name_code), a lead
// byte at the very end standing alone.
class CMbcsChars {
 public:
  void SetText(std::string_view text) { text_ = std::string(text); }
  int Split();
  std::string GetAt(int i) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::string> chars_;
};

// The call graph draws within 300000 units on this system, as on the
// newer Windows family.
bool IsWindowsNT();
inline constexpr int kCoordinateLimitNt = 300000;
inline constexpr int kCoordinateLimitOld = 32000;
inline int coordinate_limit() { return IsWindowsNT() ? kCoordinateLimitNt : kCoordinateLimitOld; }

}  // namespace cinspect
