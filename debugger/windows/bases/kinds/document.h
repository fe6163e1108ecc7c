// The document every debug window shows: its kind, its name (a source
// file's, else empty), its font, and the requests the kind's holder hands
// it. The views that show it listen for its updates; the document knows
// nothing of how they paint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/windows/window_kind.h"

class CCmnDoc;

// What a document asks of the frames and views that show it.
// The window command that tells of new colours.
inline constexpr int32_t kCommandColours = 7;

class DocView {
 public:
  virtual ~DocView() = default;
  // The document changed: paint it again.
  virtual void OnDocUpdate(CCmnDoc& doc) = 0;
};

class CCmnDoc {
 public:
  explicit CCmnDoc(int32_t kind) : kind_(kind) {}
  virtual ~CCmnDoc() = default;
  CCmnDoc(const CCmnDoc&) = delete;
  CCmnDoc& operator=(const CCmnDoc&) = delete;

  int32_t GetKind() const { return kind_; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // Null accepts every document; a name matches ignoring case. A source
  // document knows its file by more than one name.
  virtual bool IsNamed(const std::string* name) const;

  // Before the frame is made: the kind's font and the title, and the
  // argument of the open that makes the window (null: none).
  virtual void OnNewDocument(const DebWindowRequest* argument);
  // After the document is made and before its frame is: false when its
  // views cannot be (the open is undone).
  virtual bool OnCreateViews() { return true; }
  const std::string& title() const { return title_; }
  // A window whose title follows what it shows sets it itself.
  void set_title(const std::string& title) { title_ = title; }
  int32_t font_tenths() const { return font_tenths_; }
  const std::string& font_face() const { return font_face_; }

  // A change of the target's state; the base repaints its views.
  virtual int Update(const DebWindowUpdate& update);
  // Command 6 (a font: size in tenths, face) and 7 (colours).
  virtual int Command(int32_t code, int32_t value, const char* text);
  virtual int Control(DebWindowRequest& request) { return (void)request, 0; }
  virtual int Query(DebWindowQuery& query) { return (void)query, 0; }
  // Stores what the window keeps between its openings.
  virtual int SaveState() { return 0; }
  // The text under a point of the view, for a value tip.
  virtual std::string GetTipText(int x, int y) { return (void)x, (void)y, std::string(); }
  // Once, before the window goes: its state saved, the lists told.
  virtual void BeforeClose();
  // A command of the window's pop-up menu; 0 when the document has none.
  virtual int OnCommand(int id) { return (void)id, 0; }
  virtual bool IsCommandEnabled(int id) const { return (void)id, true; }
  // Whether the window may be closed now (its Close item and its frame's
  // close button); a window busy with a log says no.
  virtual bool CanClose() const { return true; }
  // Whether the pop-up menu's entry carries a check mark.
  virtual bool IsCommandChecked(int id) const { return (void)id, false; }
  // What stands before the entry's caption, two blanks apart (a source
  // window's word for its go-to-definition entry); empty: nothing.
  virtual std::string PopupItemPrefix(int id) const { return (void)id, std::string(); }
  // The entry's caption where this window names it otherwise than the
  // debugger does (a target's own word for a display); empty: the usual.
  virtual std::string PopupItemCaption(int id) const { return (void)id, std::string(); }
  // Activation with the argument an open of an open window carried.
  virtual void OnActivateArgument(const DebWindowRequest& argument) { (void)argument; }

  void AddView(DocView* view);
  void RemoveView(DocView* view);
  const std::vector<DocView*>& views() const { return views_; }
  void UpdateAllViews();

 protected:
  void set_font(int32_t tenths, const std::string& face) {
    font_tenths_ = tenths;
    font_face_ = face;
  }

 private:
  int32_t kind_;
  std::string name_, title_, font_face_;
  int32_t font_tenths_ = 0;
  bool closed_ = false;
  std::vector<DocView*> views_;
};
