// The holder of the source windows: one window a file, opened or moved
// when the program counter stops elsewhere, the focus list that says
// which source view was used last, and the display mode a new window
// starts in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/dialogs/property_sheet.h"
#include "debugger/windows/bases/kinds/holder.h"

class CSrcDoc;
class CSrcView;

inline constexpr int32_t kSourceKindId = 0x2000;
// The request that switches the last source view's display mode.
inline constexpr int32_t kRequestToggleMode = 24;
// Queries walking the open source windows (a handle from 1, 0 at the end)
// and naming the active one.
inline constexpr int32_t kQueryFirstDocument = 23, kQueryNextDocument = 24, kQueryActiveSource = 25;
// The property sheet's page for a source file and its caption.

class CSrcWindowKind : public CDebKindHolder {
 public:
  CSrcWindowKind();
  ~CSrcWindowKind() override;

  int Update(const DebWindowUpdate& update) override;
  int Request(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  // A font or new colours reach every source window; 0 when one fails.
  int Command(int32_t code, int32_t value, const char* text) override;

  int FollowPC(uint32_t pc);
  int ShowScope(uint32_t address);
  int RefreshAndFollow(const DebWindowUpdate& update);
  // 0 while the disassembly window was focused after every source view,
  // else the last view's mode, 2 without one.
  int GetLastMode();
  void PrepareOpen();
  // The property sheet's source-file page, shown by the host; 1 whatever
  // the user answers.
  int ShowFileDialog();
  CSrcDoc* FindSource(const std::string& name) const;
  bool HasSourceView() const { return !documents().empty(); }
  // 1 when a source window shows the address's row now.
  int IsAddressShown(uint32_t address) const;
  // The debug information went: every document drops its module.
  void ForgetModules();
  // The requested name of the last focused view's document; empty
  // without one.
  std::string GetActiveFileName() const;
  uint32_t last_pc() const { return last_pc_; }
  // The first view of the window of a file that carries bookmarks (the
  // store's first or last file, or the one after or before `from`'s),
  // opened when needed; files that will not open are passed over. Null
  // when the store has no further file.
  enum class Listed { kFirst, kLast, kNext, kPrevious };
  CSrcView* OpenListed(Listed which, const CSrcDoc* from);

  // The focus list.
  void NoteViewFocus(CSrcView& view, bool focused);
  void ForgetView(CSrcView& view);
  CSrcView* GetLastView() const;
  void SetDisasmFocus(bool focused) { disasm_focus_ = disasm_focus_second_ = focused; }

 private:
  int for_every_doc(const DebWindowUpdate& update);
  int open_at(const std::string& file, uint32_t line, int32_t mode, bool prepare);

  std::vector<CSrcView*> focus_;
  uint32_t last_pc_ = 0;
  bool disasm_focus_ = false, disasm_focus_second_ = false;
  int last_mode_ = 2;
};

// The source holder of the window list, or null.
CSrcWindowKind* DebSourceHolder();
// The directory the user last picked a source file in.
const std::string& DebSourceReferenceDirectory();
void DebSetSourceReferenceDirectory(const std::string& directory);
// Registers the holder with the window list's makers.
void DebRegisterSourceHolder();
