// An editor control that records what its host asks of it, for the
// document and view tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/srcgui/editor/editor_control.h"
#include "common/srcgui/editor/source_text.h"

namespace srcgui_test {

// Commands are logged in the order they arrive, colours are kept and logged, and files are really
// read and written. Queries and the display switches leave no log entry, so a test that needs to
// see one has to add it here.
class FakeControl : public srcgui::CUxoEd2 {
 public:
  // An entry is the method's name and its arguments with spaces between, and a bool is written as
  // 1 or 0: JumpLine(12) gives "JumpLine 12". Tests compare these strings, so changing the form of
  // one breaks them.
  std::vector<std::string> calls;
  // Setter and getter share the key, so a colour set through one is read back through the other.
  std::map<std::string, int32_t> colours;  // getter name -> colour
  std::string text;
  bool crlf = false;
  // What the host last asked for, set even when the load fails.
  bool loaded_read_only = false;
  // Set by the test and returned by SelLength; no command changes it.
  long selection = 0;

  void log(std::string c) { calls.push_back(std::move(c)); }
  // A colour that was never set reads as 0x010203. The lookup uses find because operator[] would
  // insert an entry and cannot be called on a const map.
  int32_t col(const char* name) const {
    auto it = colours.find(name);
    return it == colours.end() ? 0x010203 : it->second;
  }
  // Keeps the packed colour for the getter and logs the three parts: set("C", 1, 2, 3) logs
  // "C=1,2,3".
  void set(const char* name, short r, short g, short b) {
    colours[name] = srcgui::colour_value(r, g, b);
    log(std::string(name) + "=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
  }

  void AutoIndent(bool on) override { log("AutoIndent " + std::to_string(on)); }
  void TabNum(short w) override { log("TabNum " + std::to_string(w)); }
  long SelLength() const override { return selection; }
  void DefPopMenu(bool on) override { log("DefPopMenu " + std::to_string(on)); }
  void Lang(bool on) override { log("Lang " + std::to_string(on)); }
  void Cut() override { log("Cut"); }
  void Copy() override { log("Copy"); }
  void Paste() override { log("Paste"); }
  // Reports success whatever undo_available says, and leaves the text as it was. Redo does the
  // same.
  bool Undo() override { log("Undo"); return true; }
  void Clear() override { log("Clear"); }
  void SelectAll() override { log("SelectAll"); }
  bool Redo() override { log("Redo"); return true; }
  void JumpLine(long l) override { log("JumpLine " + std::to_string(l)); }
  // The display switches are accepted and dropped: neither the call nor its value can be checked
  // afterwards.
  void DispEof(bool) override {}
  void DispRet(bool) override {}
  void DispTab(bool) override {}
  void DispSp(bool) override {}
  void ShowPrinter() override { log("ShowPrinter"); }
  void DispErr(long l) override { log("DispErr " + std::to_string(l)); }
  void SetFocus() override { log("SetFocus"); }
  void DispRuler(bool) override {}
  // Writes the current text with the line ends remembered from the last load. The code argument is
  // ignored, the call is not logged, and the error number stays here: the host sees only true or
  // false.
  bool SaveFile(const std::string& path, short) override {
    int e = 0;
    return srcgui::write_whole_file(path, srcgui::bytes_from_source(text, crlf), &e);
  }
  // Text and line-end form are replaced only after a successful read, so a failed load leaves the
  // earlier document in place. The code argument is ignored here too.
  bool LoadFile(const std::string& path, short, bool read_only) override {
    loaded_read_only = read_only;
    srcgui::SourceText t;
    int e = 0;
    if (!srcgui::read_source_file(path, t, &e)) return false;
    text = t.utf8;
    crlf = t.crlf;
    return true;
  }
  void DispNum(bool) override {}
  void ResetErr() override { log("ResetErr"); }
  void MenuPrint() override { log("MenuPrint"); }
  void MenuPreview() override { log("MenuPreview"); }
  void HlCKeyWd(bool) override {}
  void HlAKeyWd(bool) override {}
  void HlEKeyWd(bool) override {}
  int32_t GetHlCCol() const override { return col("C"); }
  int32_t GetHlACol() const override { return col("A"); }
  int32_t GetHlECol() const override { return col("E"); }
  void SetHlCCol(short r, short g, short b) override { set("C", r, g, b); }
  void SetHlACol(short r, short g, short b) override { set("A", r, g, b); }
  void SetHlECol(short r, short g, short b) override { set("E", r, g, b); }
  void SetTagCol(short r, short g, short b) override { set("Tag", r, g, b); }
  void SetErrCol(short r, short g, short b) override { set("Err", r, g, b); }
  void SetFindCol(short r, short g, short b) override { set("Find", r, g, b); }
  int32_t GetErrCol() const override { return col("Err"); }
  int32_t GetFindCol() const override { return col("Find"); }
  void ShowFind() override { log("ShowFind"); }
  void ShowFindRep() override { log("ShowFindRep"); }
  void ResetTagAllLines() override { log("ResetTagAllLines"); }
  // Searches nothing and logs nothing; the result is a fixed 0.
  long FindAtFiles(const std::string&, const std::string&, const std::string&, bool, bool, const std::string&) override {
    return 0;
  }
  // Returns the flag a test has set. Undo, Redo and loading do not touch it.
  bool UndoSts() const override { return undo_available; }
  bool RedoSts() const override { return redo_available; }
  void HlComment(bool) override {}
  void SetTag(long l) override { log("SetTag " + std::to_string(l)); }
  // Reads no keyword file and always succeeds; the log shows which folder and kind the host asked
  // for.
  bool KWReset(const std::string& folder, short kind) override {
    log("KWReset " + folder + " " + std::to_string(kind));
    return true;
  }
  void HelpFileName(const std::string& p) override { log("HelpFileName " + p); }
  void SetRulerCol(short r, short g, short b) override { set("Ruler", r, g, b); }
  int32_t GetRulerCol() const override { return col("Ruler"); }
  void SetHlCppCol(short r, short g, short b) override { set("Cpp", r, g, b); }
  void HlCppKeyWd(bool) override {}
  int32_t GetHlCppCol() const override { return col("Cpp"); }
  void SetNumberCol(short r, short g, short b) override { set("Number", r, g, b); }
  int32_t GetNumberCol() const override { return col("Number"); }
  int32_t GetRetCol() const override { return col("Ret"); }
  int32_t GetEofCol() const override { return col("Eof"); }
  void SetEofCol(short r, short g, short b) override { set("Eof", r, g, b); }
  void SetRetCol(short r, short g, short b) override { set("Ret", r, g, b); }
  void SetTabCol(short r, short g, short b) override { set("Tab", r, g, b); }
  int32_t GetTabCol() const override { return col("Tab"); }
  void SetSpCol(short r, short g, short b) override { set("Sp", r, g, b); }
  int32_t GetSpCol() const override { return col("Sp"); }
  // The last argument is not logged, so tests can check only the folder, file and kind.
  bool KWResetEx(const std::string& folder, const std::string& file, short kind, bool) override {
    log("KWResetEx " + folder + " " + file + " " + std::to_string(kind));
    return true;
  }
  void SetErr(long l) override { log("SetErr " + std::to_string(l)); }
  void ResetErrAll() override { log("ResetErrAll"); }
  void SetCommentCol(short r, short g, short b) override { set("Comment", r, g, b); }
  int32_t GetCommentCol() const override { return col("Comment"); }
  // The kind is dropped: all user keyword kinds share the one colour "User", and the last one set
  // wins for every kind.
  void SetHlKeywordCol(short, short r, short g, short b) override { set("User", r, g, b); }
  int32_t GetHlKeywordCol(short) const override { return col("User"); }
  void HlKeyword(short, bool) override {}
  // Logged as "Legend" and the name, without the kind.
  bool SetWideUseKeywordKindName(short, const std::string& n) override {
    log("Legend " + n);
    return true;
  }
  void JumpTop() override { log("JumpTop"); }
  void JumpBtm() override { log("JumpBtm"); }
  void ShowJump() override { log("ShowJump"); }
  void SetResetTag() override { log("SetResetTag"); }
  // Comes from tag_text, which the test fills in; SetTag only logs and adds nothing to it.
  std::string DispTagAll() const override { return tag_text; }
  void JumpTag(bool next) override { log(std::string("JumpTag ") + (next ? "1" : "0")); }
  void ShowTagList() override { log("ShowTagList"); }
  void ShowAscii() override { log("ShowAscii"); }
  void ShowKanji() override { log("ShowKanji"); }
  // The find text and its two flags are what the test put there. StartFind does not update them.
  std::string FindStr() const override { return find_text; }
  bool FindCaps() const override { return find_caps; }
  bool FindWord() const override { return find_word; }
  // Fixed at false, as is the next one, so a host that copies the search settings always sees both
  // off.
  bool FindSeiki() const override { return false; }
  bool FindAimai() const override { return false; }
  // The six settings are logged as one run of digits in the order forward, start, word, caps,
  // regular, fuzzy. A forward search for "abc" from start 0 with caps alone on gives "StartFind
  // abc 100100". The result is always 0, as it is for NextFind.
  long StartFind(const std::string& t, bool forward, short start, bool word, bool caps, bool regular,
                 bool fuzzy) override {
    log("StartFind " + t + " " + std::to_string(forward) + std::to_string(start) + std::to_string(word) +
        std::to_string(caps) + std::to_string(regular) + std::to_string(fuzzy));
    return 0;
  }
  long NextFind() override {
    log("NextFind");
    return 0;
  }
  std::string tag_text;
  std::string find_text;
  bool find_caps = false, find_word = false;
  // Both start as false, so a test that wants Undo or Redo offered has to set them first.
  bool undo_available = false, redo_available = false;
};

}  // namespace srcgui_test
