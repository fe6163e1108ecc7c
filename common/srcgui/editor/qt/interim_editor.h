// The program's own small source editor control: a QPlainTextEdit over
// the source text store, with line numbers, the column ruler, keyword and
// comment colours, the marks (tag, error, tab, wide space, line end, end
// of file), undo and redo, the clipboard, its own find and replace,
// printing and preview. It implements the editor control's members, so
// the IDE's control can take its place behind the same interface.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/srcgui/editor/editor_control.h"

namespace srcgui::qt {

class KeywordHighlighter;

class InterimEditor : public QPlainTextEdit, public srcgui::CUxoEd2 {
  Q_OBJECT
 public:
  explicit InterimEditor(QWidget* parent = nullptr);
  ~InterimEditor() override;

  // The colour of a kind of mark or text (0x00BBGGRR).
  enum class Part { kC, kCpp, kAsm, kExt, kUser, kComment, kNumber, kRet, kRuler, kSpace, kEof, kTab, kErr, kFind, kTag };
  int32_t colour(Part p) const { return colours_[static_cast<size_t>(p)]; }
  bool keyword_on(short kind) const;
  bool comment_on() const { return comment_on_; }
  bool is_keyword(short kind, const std::string& word) const;
  // The tagged lines (from 1); the marks move with the text they stand on.
  std::set<long> tags() const;
  const std::set<long>& errors() const { return errors_; }
  bool line_numbers_shown() const { return disp_num_; }
  int tab_width() const { return tab_width_; }

  // CUxoEd2.
  void AutoIndent(bool on) override { auto_indent_ = on; }
  void TabNum(short width) override;
  long SelLength() const override;
  void DefPopMenu(bool on) override { own_menu_ = on; }
  void Lang(bool english) override { english_ = english; }
  void Cut() override { cut(); }
  void Copy() override { copy(); }
  void Paste() override { paste(); }
  bool Undo() override;
  void Clear() override;
  void SelectAll() override { selectAll(); }
  bool Redo() override;
  void JumpLine(long line) override;
  void DispEof(bool on) override { set_flag(disp_eof_, on); }
  void DispRet(bool on) override { set_flag(disp_ret_, on); }
  void DispTab(bool on) override { set_flag(disp_tab_, on); }
  void DispSp(bool on) override { set_flag(disp_sp_, on); }
  void ShowPrinter() override;
  void DispErr(long line) override;
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }
  void DispRuler(bool on) override;
  bool SaveFile(const std::string& path, short code) override;
  bool LoadFile(const std::string& path, short code, bool read_only) override;
  void DispNum(bool on) override;
  void ResetErr() override { ResetErrAll(); }
  void MenuPrint() override;
  void MenuPreview() override;
  void HlCKeyWd(bool on) override { HlKeyword(kKeywordC, on); }
  void HlAKeyWd(bool on) override { HlKeyword(kKeywordAsm, on); }
  void HlEKeyWd(bool on) override { HlKeyword(kKeywordExt, on); }
  int32_t GetHlCCol() const override { return colour(Part::kC); }
  int32_t GetHlACol() const override { return colour(Part::kAsm); }
  int32_t GetHlECol() const override { return colour(Part::kExt); }
  void SetHlCCol(short r, short g, short b) override { set_colour(Part::kC, r, g, b); }
  void SetHlACol(short r, short g, short b) override { set_colour(Part::kAsm, r, g, b); }
  void SetHlECol(short r, short g, short b) override { set_colour(Part::kExt, r, g, b); }
  void SetTagCol(short r, short g, short b) override { set_colour(Part::kTag, r, g, b); }
  void SetErrCol(short r, short g, short b) override { set_colour(Part::kErr, r, g, b); }
  void SetFindCol(short r, short g, short b) override { set_colour(Part::kFind, r, g, b); }
  int32_t GetErrCol() const override { return colour(Part::kErr); }
  int32_t GetFindCol() const override { return colour(Part::kFind); }
  void ShowFind() override;
  void ShowFindRep() override;
  void ResetTagAllLines() override;
  long FindAtFiles(const std::string& text, const std::string& folder, const std::string& types, bool match_case,
                   bool option, const std::string& results_file) override;
  bool UndoSts() const override;
  bool RedoSts() const override;
  void HlComment(bool on) override;
  void SetTag(long line) override;
  bool KWReset(const std::string& folder, short kind) override;
  void HelpFileName(const std::string& path) override { help_file_ = path; }
  void SetRulerCol(short r, short g, short b) override { set_colour(Part::kRuler, r, g, b); }
  int32_t GetRulerCol() const override { return colour(Part::kRuler); }
  void SetHlCppCol(short r, short g, short b) override { set_colour(Part::kCpp, r, g, b); }
  void HlCppKeyWd(bool on) override { cpp_on_ = on; }
  int32_t GetHlCppCol() const override { return colour(Part::kCpp); }
  void SetNumberCol(short r, short g, short b) override { set_colour(Part::kNumber, r, g, b); }
  int32_t GetNumberCol() const override { return colour(Part::kNumber); }
  int32_t GetRetCol() const override { return colour(Part::kRet); }
  int32_t GetEofCol() const override { return colour(Part::kEof); }
  void SetEofCol(short r, short g, short b) override { set_colour(Part::kEof, r, g, b); }
  void SetRetCol(short r, short g, short b) override { set_colour(Part::kRet, r, g, b); }
  void SetTabCol(short r, short g, short b) override { set_colour(Part::kTab, r, g, b); }
  int32_t GetTabCol() const override { return colour(Part::kTab); }
  void SetSpCol(short r, short g, short b) override { set_colour(Part::kSpace, r, g, b); }
  int32_t GetSpCol() const override { return colour(Part::kSpace); }
  bool KWResetEx(const std::string& folder, const std::string& file, short kind, bool on) override;
  void SetErr(long line) override;
  void ResetErrAll() override;
  void SetCommentCol(short r, short g, short b) override { set_colour(Part::kComment, r, g, b); }
  int32_t GetCommentCol() const override { return colour(Part::kComment); }
  void SetHlKeywordCol(short kind, short r, short g, short b) override;
  int32_t GetHlKeywordCol(short kind) const override;
  void HlKeyword(short kind, bool on) override;
  bool SetWideUseKeywordKindName(short kind, const std::string& name) override;
  void JumpTop() override;
  void JumpBtm() override;
  void ShowJump() override;
  void SetResetTag() override;
  std::string DispTagAll() const override;
  void JumpTag(bool next) override;
  void ShowTagList() override;
  // No character tables here, as the IDE's control has none.
  void ShowAscii() override {}
  void ShowKanji() override {}
  std::string FindStr() const override { return find_.text; }
  bool FindCaps() const override { return find_.caps; }
  bool FindWord() const override { return find_.word; }
  bool FindSeiki() const override { return false; }
  bool FindAimai() const override { return false; }
  long StartFind(const std::string& text, bool forward, short start, bool whole_word, bool match_case, bool regular,
                 bool fuzzy) override;
  long NextFind() override;

  // The line numbers' margin paints itself from here.
  void paint_numbers(QPaintEvent* e, QWidget* margin);
  int number_width() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void set_flag(bool& flag, bool on);
  void set_colour(Part p, short r, short g, short b);
  void update_margins();
  void update_marks();
  void rehighlight();
  int kind_slot(short kind) const;
  QString print_text() const;
  // A text of the control's own in the language the host gave it.
  QString said(const char* en, const char* ja) const;
  QString offered_find_text() const;
  bool has_tag(const QTextBlock& b) const;
  void set_tag(const QTextBlock& b, bool on);
  // Finds from the caret in the direction, wrapping once; the hit is
  // selected.
  bool find_from_caret(const QString& text, bool forward, bool whole_word, bool match_case);

  // The settings of the last find, which NextFind repeats.
  struct FindSettings {
    std::string text;
    bool forward = true, word = false, caps = false;
  } find_;

  std::array<int32_t, 15> colours_{};
  std::array<std::unordered_set<std::string>, 5> keywords_;
  std::array<bool, 5> keyword_on_{};
  std::array<std::string, 5> kind_names_;
  bool comment_on_ = true, cpp_on_ = false;
  bool auto_indent_ = false, own_menu_ = true, english_ = true;
  bool disp_eof_ = false, disp_ret_ = false, disp_tab_ = false, disp_sp_ = false, disp_ruler_ = false, disp_num_ = false;
  int tab_width_ = 4;
  bool crlf_ = false;
  bool loading_ = false;
  // A tag is a cursor at its line's start, which the document moves with
  // the edits around it.
  std::vector<QTextCursor> tag_marks_;
  std::set<long> errors_;
  std::string help_file_;
  QWidget* numbers_ = nullptr;
  QWidget* ruler_ = nullptr;
  KeywordHighlighter* highlighter_ = nullptr;
};

}  // namespace srcgui::qt
