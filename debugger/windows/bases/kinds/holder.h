// The holder of a window kind: the one object through which the rest of
// the debugger opens, finds, updates, asks and closes the kind's windows.
// It makes its documents itself; the frames and views around them come
// from the frame host a program with a display installs. Without one the
// kind has no template: opening answers 1 and nothing appears.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/windows/window_kind.h"
#include "debugger/windows/bases/kinds/document.h"

// Makes and keeps the frames of the documents: in the desktop program the
// work area's sub-windows, in the model tests a recording stand-in.
class WindowFrameHost {
 public:
  virtual ~WindowFrameHost() = default;
  // The frame and view of a new document; false when they cannot be made
  // (the open is then undone).
  virtual bool CreateFrame(CCmnDoc& doc) = 0;
  virtual void ActivateFrame(CCmnDoc& doc) = 0;
  // Takes the frame away; the document is deleted right after.
  virtual void DestroyFrame(CCmnDoc& doc) = 0;
};

// Null takes the host away (every window must be closed first).
void DebSetWindowFrameHost(WindowFrameHost* host);
WindowFrameHost* DebGetWindowFrameHost();

using DocMaker = std::function<std::unique_ptr<CCmnDoc>(int32_t kind)>;

class CDebKindHolder : public CDebWindowKind {
 public:
  CDebKindHolder(int32_t id, DocMaker make_doc) : CDebWindowKind(id), make_doc_(std::move(make_doc)) {}
  ~CDebKindHolder() override;

  bool HasTemplate() const { return DebGetWindowFrameHost() != nullptr && make_doc_ != nullptr; }
  // 1 when the window shows (also without a template), 0 when it could
  // not be made.
  int OpenWindow(const std::string& name, const DebWindowRequest* argument);
  // The first document whose name matches (null: any).
  CCmnDoc* FindDocument(const std::string* name) const;
  void CloseWindow(const std::string& name);
  // Closes the document's window: its state saved, the lists told.
  void CloseDocument(CCmnDoc& doc);
  const std::string& GetName() const { return last_name_; }
  const DebWindowRequest* last_argument() const { return has_argument_ ? &last_argument_ : nullptr; }
  const std::vector<std::unique_ptr<CCmnDoc>>& documents() const { return docs_; }

  int Update(const DebWindowUpdate& update) override;
  int Command(int32_t code, int32_t value, const char* text) override;
  int Query(DebWindowQuery& query) override;
  int Request(DebWindowRequest& request) override;
  int Open(const std::string& name, const DebWindowRequest* request) override { return OpenWindow(name, request); }
  int RunCommand(int id, const std::string& name) override;
  void Close(const std::string& name) override { CloseWindow(name); }

 private:
  void forget(CCmnDoc& doc);
  DocMaker make_doc_;
  std::vector<std::unique_ptr<CCmnDoc>> docs_;
  DebWindowRequest last_argument_;
  bool has_argument_ = false;
  std::string last_name_;
};

// The holder of a kind as the window list knows it, when it is one of
// these; null otherwise.
CDebKindHolder* DebKindHolder(int32_t id);

// Registers the holders of the windows this library has with the window
// list's makers (once; later calls do nothing), and every text table of
// the windows.
void DebRegisterWindowHolders();
void DebRegisterWindowTexts();
