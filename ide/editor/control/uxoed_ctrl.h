// The editor control: a model that owns one text engine and everything
// else a host sets through the member interface (fonts, display switches,
// colours, find settings, switches), answers the members, handles keys,
// caret and mouse as the view hands them over, and fires the events at
// the host's sink. Its window is the view (ControlWindow); a control made
// without one is its model alone, for console hosts and hidden controls.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ide/editor/control/control_window.h"
#include "ide/editor/control/keys.h"
#include "ide/editor/control/member_interface.h"
#include "ide/editor/control/modeless.h"
#include "ide/editor/find/files/notices.h"
#include "ide/editor/print/print_settings.h"
#include "ide/editor/text/engine.h"

namespace uxo {

// Display switches, one bit each.
enum DisplayBit : uint8_t {
  kDispRuler = 1,
  kDispNumbers = 2,
  kDispLineBreaks = 4,
  kDispSpaces = 8,
  kDispTabs = 16,
  kDispEof = 32,
};

// Commands of the context menu.
enum MenuCommand : int {
  kCmdClear = 57632,
  kCmdCopy = 57634,
  kCmdCut = 57635,
  kCmdPaste = 57637,
  kCmdSelectAll = 57642,
  kCmdUndo = 57643,
  kCmdRedo = 57644,
};

inline constexpr const char* kDefaultFace = "FixedSys";
inline constexpr const char* kControlTitle = "UxoEd3 Control";
inline constexpr const char* kVersionText = "3.0.1.1";

// The colour of three components, or none when one is negative: each cut
// to its low 8 bits.
std::optional<uint32_t> ColourOf(int16_t r, int16_t g, int16_t b);
inline uint32_t Inverse(uint32_t c) { return ~c & 0xFFFFFF; }

// Colours every control of the process shares.
uint32_t& comment_colour();
// The host's help file (HelpFileName), shared by every control.
std::string& host_help_file();
// Opens the help file (the host's, else the built-in one of the language)
// at the first topic whose keyword begins with keyword; nothing without a
// keyword. The help hook's answer: whether the file was there.
bool ShowHelpKeyword(const std::string& keyword, ui::Language language);

class EditorControl : public DUxoEd2, private EngineHost {
 public:
  explicit EditorControl(DUxoEd2Events* sink = nullptr, ControlWindow* window = nullptr);
  ~EditorControl() override;
  EditorControl(const EditorControl&) = delete;
  EditorControl& operator=(const EditorControl&) = delete;

  void set_sink(DUxoEd2Events* sink) { sink_ = sink; }
  void set_window(ControlWindow* window) { window_ = window; }
  ControlWindow* window() const { return window_; }
  TextEngine& engine() { return engine_; }
  const TextEngine& engine() const { return engine_; }
  // The view's hook on the text's changes (its mirror).
  void set_text_observer(EngineHost* observer) { observer_ = observer; }

  // Live controls of the process (the module may unload at none).
  static int live_count();

  // --- the state the view paints and lays out by ----------------------
  uint8_t display_bits() const { return display_; }
  uint8_t keyword_bits() const { return engine_.keyword_switches(); }
  bool comment_highlighting() const { return hl_comment_; }
  int tab_width() const { return tab_num_; }
  const FontMetrics& metrics() const { return metrics_; }
  const std::string& face_in_effect() const { return face_effect_; }
  int size_in_effect() const { return size_effect_; }
  bool first_paint_pending() const { return first_paint_; }
  bool busy() const { return busy_ || auto_indent_pending_; }
  bool too_small() const { return too_small_; }
  void set_too_small(bool on) { too_small_ = on; }
  uint32_t mark_colour(uint8_t kind) const;
  struct Colours {
    uint32_t number = 0x23238B;
    uint32_t window = 0xFFFFFF;
    uint32_t ruler = 0x23238B;
    uint32_t space = 0xFF0000;
    uint32_t tab = 0xFF0000;
    uint32_t line_break = 0xFF0000;
    uint32_t eof = 0xFF0000;
  };
  const Colours& colours() const { return colours_; }
  // The palette's window colour, read at each paint.
  void set_window_colour(uint32_t c);
  bool modified_flag() const { return modified_; }
  void clear_modified_flag() { modified_ = false; }

  // --- what the window reports ------------------------------------------
  // The paint: the first one sets the control up (font, tab stops, the
  // read-only flag off, InsChange); later ones apply a pending font.
  void Paint();
  // Key down, then the character it makes (cp932 bytes; empty for none).
  // text_from_key: the character came from the key, not from a program.
  void Key(const KeyRecord& key, const std::string& text);
  void KeyDown(const KeyRecord& key);
  void Char(const std::string& ch, bool from_key = true);
  void KeyUp(const KeyRecord& key);
  // Committed text of an input method, character by character.
  void CommitText(const std::string& cp932);
  // The base moved the selection (navigation, a click, a drag).
  void SelectionFromView(int32_t start, int32_t end);
  void MouseDown(int button, int16_t shift, int32_t x, int32_t y);
  void MouseMove(int button, int16_t shift, int32_t x, int32_t y);
  void MouseUp(int button, int16_t shift, int32_t x, int32_t y);
  // A double click at a text position.
  void DoubleClick(int32_t pos);
  // The wheel: delta > 0 towards the top. first and last: the vertical
  // range, pos where it stands.
  void Wheel(int delta, int32_t pos, int32_t min, int32_t max);
  void FocusIn();
  void FocusOut();
  void ContextMenu(int x, int y);
  void MenuCommandChosen(int command);
  // Navigation by characters and display lines, for a control without a
  // view of its own.
  void Navigate(const KeyRecord& key);
  // Deferred steps (end of an indentation, the ruler's refresh) in order.
  void RunPosted();
  bool posted_pending() const { return !posted_.empty(); }

  // Find in files: the worker queues its hits, its end and its messages;
  // they become HitText, FindResultCreated and "grep" boxes when the
  // host's GUI thread runs them. wake is called on the worker's thread
  // when notices wait and must only ask for RunFindNotices soon (a
  // queued call); a host without an event loop waits for them instead.
  void SetFindWake(std::function<void()> wake) override;
  // Threads a find in files searches on (0, the default: one per processor).
  void set_find_threads(unsigned threads) { find_threads_ = threads; }
  size_t RunFindNotices() override;
  bool WaitFindNotices(int ms) override;

  // The caret's 0-based logical line and display column; false for a
  // position past the text.
  bool CaretLineColumn(int32_t pos, int32_t& column, int32_t& line);
  void ResetText();
  // The selection between two positions of the word around pos, by the
  // double click's delimiters.
  static bool IsWordDelimiter(unsigned char c);

  // Font building: the face list, the multiple-of-3 rule.
  bool BuildFont();
  static int SnapFontSize(int size);
  // The font character set of the system's language: the faces offered
  // and the font made are asked for it.
  static uint8_t font_charset();

  // --- dialogs, messages and printing ----------------------------------
  // The host window's side of the dialogs and the preview (the view's).
  void set_ui(ControlUi* ui) { ui_ = ui; }
  ControlUi* ui() const { return ui_; }
  ui::Language language() const { return engine_.language(); }
  // The message dialog, the icon reduced to one of its four styles.
  void ShowMessageText(const std::string& text, unsigned icon);
  void ShowMessageId(int id, unsigned icon, std::initializer_list<std::string> args = {});
  uint8_t find_settings_byte() const { return find_settings_; }
  // A dialog's write-back: a change marks the control modified.
  void StoreFindSettings(uint8_t settings, const std::string& find_text);
  // Where the find dialogs change the running search in place.
  FindState* find_state() { return engine_.mutable_find_state(); }
  void ClearFindState() { engine_.ClearFindState(); }
  // A dialog closes: after the current event the control destroys it.
  void CloseDialog(ModelessDialog* dialog);
  // The view goes: every dialog and the preview with it, at once.
  void DestroyDialogs();
  void set_active_dialog(ModelessDialog* dialog) { active_dialog_ = dialog; }
  ModelessDialog* active_dialog() const { return active_dialog_; }
  ModelessDialog* find_dialog(int mode) const { return mode ? rep_dialog_ : find_dialog_; }
  ModelessDialog* tag_list_dialog() const { return tag_dialog_; }

  PrintSettings& print_settings() { return print_; }
  JobSelection& job() { return job_; }
  bool preview_open() const { return preview_open_; }
  ModelessDialog* preview() const { return preview_; }
  bool settings_dialog_shown() const { return settings_shown_; }
  void PrintText();
  void PreviewText();
  void ClosePreview();
  // The preview's commands 32770-32774.
  void PreviewCommand(int id);
  void OnPrintSettings();

  // SaveFile's writer, kTrue when the file was written.
  int SaveFileResult(const std::string& name, int16_t type);

  // --- the member interface --------------------------------------------
  int32_t GetIDOfName(std::string_view name) const override;
  int GetAutoIndent() override;
  void SetAutoIndent(const int value) override;
  int16_t GetTabNum() override;
  void SetTabNum(const int16_t value) override;
  std::string GetSelText() override;
  void SetSelText(const std::string& value) override;
  int32_t GetSelLength() override;
  void SetSelLength(const int32_t value) override;
  int32_t GetSelStart() override;
  void SetSelStart(const int32_t value) override;
  int GetDpEof() override;
  void SetDpEof(const int value) override;
  int GetDpRet() override;
  void SetDpRet(const int value) override;
  int GetDpRuler() override;
  void SetDpRuler(const int value) override;
  int GetDpSp() override;
  void SetDpSp(const int value) override;
  int GetDpTab() override;
  void SetDpTab(const int value) override;
  int GetDispVHScrBar() override;
  void SetDispVHScrBar(const int value) override;
  std::string GetFName() override;
  void SetFName(const std::string& value) override;
  int16_t GetFSize() override;
  void SetFSize(const int16_t value) override;
  int GetDpNum() override;
  void SetDpNum(const int value) override;
  int GetDefPopMenu() override;
  void SetDefPopMenu(const int value) override;
  std::string GetFindStr() override;
  void SetFindStr(const std::string& value) override;
  std::string GetRepStr() override;
  void SetRepStr(const std::string& value) override;
  int GetFindCaps() override;
  void SetFindCaps(const int value) override;
  int GetFindDirection() override;
  void SetFindDirection(const int value) override;
  int GetFindWord() override;
  void SetFindWord(const int value) override;
  int16_t GetFindPos() override;
  void SetFindPos(const int16_t value) override;
  int GetFindSeiki() override;
  void SetFindSeiki(const int value) override;
  int GetFindAimai() override;
  void SetFindAimai(const int value) override;
  int GetHlCKWd() override;
  void SetHlCKWd(const int value) override;
  int GetHlAKWd() override;
  void SetHlAKWd(const int value) override;
  int GetHlEKWd() override;
  void SetHlEKWd(const int value) override;
  int GetLang() override;
  void SetLang(const int value) override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  int Undo() override;
  void Clear() override;
  void SelectAll() override;
  int Redo() override;
  void JumpTop() override;
  void JumpBtm() override;
  void JumpLine(const int32_t m_JumpLine) override;
  int32_t NextFind() override;
  int32_t NextRep() override;
  void SetFontName(const std::string& fontname) override;
  void SetFontSize(const int16_t fontsize) override;
  void DispEof(const int disp) override;
  void DispRet(const int disp) override;
  void DispTab(const int disp) override;
  void SetRDOnly(const int rdonly) override;
  void KTraceEX() override;
  void KTrace(const int trace) override;
  void DispSp(const int disp) override;
  std::string DispTagAll() override;
  std::string GetCsrPos() override;
  void ShowPrinter() override;
  void DispErr(const int32_t linenum) override;
  void DispBrk(const int32_t linenum) override;
  void SetFocus() override;
  int EntryKW(const int16_t kind, const int entflg, const std::string& keywd) override;
  void ShowAscii() override;
  void ShowKanji() override;
  int SrchKakko() override;
  void DispRuler(const int disp) override;
  int SaveFile(const std::string& fileName, const int16_t fileType) override;
  void LoadFile(const std::string& fileName, const int16_t fileType, const int readOnly) override;
  void DispExe(const int32_t linenum) override;
  void ResetExe() override;
  void SetResetTag() override;
  void SetResetBrk() override;
  void ResetBrk() override;
  void DispNum(const int disp) override;
  void ResetErr() override;
  void JumpErr(const int direct) override;
  void JumpTag(const int direct) override;
  void DispHex() override;
  int MenuUndo() override;
  int MenuRedo() override;
  void MenuCut() override;
  void MenuCopy() override;
  void MenuPaste() override;
  void MenuClear() override;
  void MenuSelectAll() override;
  void MenuPrint() override;
  void MenuPreview() override;
  void MenuHex() override;
  void MenuPriset() override;
  void HlCKeyWd(const int status) override;
  void HlAKeyWd(const int status) override;
  void HlEKeyWd(const int status) override;
  int32_t GetHlCCol() override;
  int32_t GetHlACol() override;
  int32_t GetHlECol() override;
  void SetHlCCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetHlACol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetHlECol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetTagCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetErrCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetFindCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetETagCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetTagCol() override;
  int32_t GetErrCol() override;
  int32_t GetFindCol() override;
  int32_t GetETagCol() override;
  void ResetFind() override;
  void SetResetETag() override;
  void ResetETag() override;
  int32_t StartFind(const std::string& txtString, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) override;
  int32_t FindAll(const std::string& txtString, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) override;
  int32_t RepAll(const std::string& txtSel, const std::string& txtRep, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) override;
  int32_t StartRep(const std::string& txtSel, const std::string& txtRep, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) override;
  void ShowFind() override;
  void ShowFindRep() override;
  void ShowJump() override;
  void ShowTagList() override;
  void ShowEditSetting() override;
  void SetVScroll(const int32_t nScrollCode, const int32_t nPos) override;
  int32_t GetScrPos(const int nBar) override;
  void SetScrPos(const int nBar, const int32_t nPos, const int nRedraw) override;
  void GetScrRange(const int nBar) override;
  void SetScrRange(const int nBar, const int32_t nMin, const int32_t nMax, const int nRedraw) override;
  void GetScrollInformation(const int nBar) override;
  void SetScrollInformation(const int nBar, const int32_t nSize, const int32_t nMin, const int32_t nMax, const int32_t nPage, const int32_t nPos, const int32_t nTrackPos) override;
  void SetHScroll(const int32_t nScrollCode, const int32_t nPos) override;
  int32_t GetSize() override;
  int32_t GetUpperBound() override;
  void RemoveAll() override;
  void Add(const int32_t nIndex, const std::string& nStr) override;
  void InsertAt(const int32_t nMin, const int32_t nMax, const std::string& nStr) override;
  void RemoveAt(const int32_t nMin, const int32_t nMax) override;
  std::string GetAt(const int32_t nIndex) override;
  void SetAt(const int32_t nIndex, const std::string& nStr) override;
  void SetSel(const int32_t nMin, const int32_t nMax) override;
  void ResetSel() override;
  void SetColor(const int32_t nColor) override;
  int32_t GetColor() override;
  void SetDefColor() override;
  void ResetBrkNo() override;
  void ResetBrkMu() override;
  int32_t GetCaretPos() override;
  void SetCaretPos(const int32_t nPos) override;
  void SetFontAll(const std::string& fontname, const int16_t fontsize) override;
  void DispSet(const int32_t linenum) override;
  void ResetSet() override;
  void DispBrkMu(const int32_t linenum) override;
  void DispBrkNo(const int32_t linenum) override;
  void SetResetSet() override;
  void GetSelItem() override;
  void ResetTagLine() override;
  void ResetTagAllLines() override;
  void ShowFileFind() override;
  int32_t FindAtFiles(const std::string& txtString, const std::string& fPath, const std::string& fileExt, const int capsFind, const int word, const std::string& resultPath) override;
  void AddCopy() override;
  void AddCut() override;
  void KTraceFile(const std::string& fileName) override;
  void KTraceFileEx(const std::string& fileName) override;
  int16_t ShowFont() override;
  void ShowKeyWd() override;
  int UndoSts() override;
  int RedoSts() override;
  void HlComment(const int status) override;
  int SrchIfElse() override;
  void SetTag(const int32_t linenum) override;
  void SetETag(const int32_t linenum) override;
  void DispArrow(const int arrow) override;
  int LockDisp() override;
  int UnLockDisp() override;
  int GetRDOnly() override;
  int KWReset(const std::string& lpszFullPathName, const int16_t kind) override;
  void ResetTagAll() override;
  void ResetTag(const int32_t linenum) override;
  void HelpFileName(const std::string& helpName) override;
  void DispHelp(const int disp) override;
  std::string GetKW(const std::string& lpszFullPathName) override;
  void InsKeyGen() override;
  int GetDispFindAllResult() override;
  void SetDispFindAllResult(const int bDisp) override;
  int16_t GetFileType() override;
  int16_t LoadFileEx(const std::string& fileName, const int16_t fileType, const int readOnly) override;
  void ShowEditSetColor() override;
  void LoadFileInCurPos(const std::string& fileName, const int16_t fileType) override;
  void SetRulerCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetRulerCol() override;
  void SetHlCppCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void HlCppKeyWd(const int status) override;
  int32_t GetHlCppCol() override;
  void SetNumberCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetNumberCol() override;
  int32_t GetRetCol() override;
  int32_t GetEofCol() override;
  void SetEofCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetRetCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void SetTabCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetTabCol() override;
  void SetSpCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetSpCol() override;
  void SetBackCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetBackCol() override;
  int KWResetEx(const std::string& lpszFullPathName, const std::string& lpszKWFile, const int16_t kind, const int capsKey) override;
  int EntryKWEx(const std::string& lpszKWFile, const int entflag, const std::string& keywd) override;
  int HlKeyWdEx(const std::string& lpszKWFile, const int status) override;
  std::string GetKWEx(const std::string& lpszFullPathName) override;
  int32_t GetHlColEx(const std::string& lpszKWFile) override;
  int SetHlColEx(const std::string& lpszKWFile, const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  void ShowKeyWdEx() override;
  void SetErr(const int32_t linenum) override;
  void UnDispErr(const int32_t linenum) override;
  void ResetErrAll() override;
  int GetHlCppKWd() override;
  void SetHlCppKWd(const int bNewValue) override;
  void SetCommentCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) override;
  int32_t GetCommentCol() override;
  void ShowEditSettingEx() override;
  void DispErrEx(const int32_t linenum) override;
  void SetCppSuport(const int status) override;
  std::string GetKWFileName(const int16_t kind) override;
  void SetHlKeywordCol(const int16_t kind, const int16_t rvalue, const int16_t gvalue, const int16_t bvalue) override;
  int32_t GetHlKeywordCol(const int16_t kind) override;
  void SetHlKeyword(const int16_t kind, const int bNewValue) override;
  int GetHlKeyword(const int16_t kind) override;
  void HlKeyword(const int16_t kind, const int status) override;
  int SetWideUseKeywordKindName(const int16_t kind, const std::string& lpszKindName) override;
  std::string GetWideUseKeywordKindName(const int16_t kind) override;
  int GetCppSupport() override;
  void SetFileFindMaxSize(const int32_t nMaxSize) override;
  int32_t GetFileFindMaxSize() override;
  void SetCreateBkupFile(const int bCreate) override;
  int GetCreateBkupFile() override;
  void SetBkupFileName(const std::string& lpszPrefix, const std::string& lpszPostfix, const std::string& lpszExtension) override;
  int FindAtFilesStart(const std::string& txtString, const std::string& fPath, const std::string& fileExt, const int capsFind, const int word, const std::string& resultPath) override;
  int FindAtFilesAbort() override;
  int GetFindAtFilesProc() override;
  void SetUndoRedoStackSize(const int32_t nSize) override;
  int32_t GetUndoRedoStackSize() override;
  int SetFindFast(const int attr) override;
  std::string GetText() override;
  void SetText(const std::string& value) override;
  void AboutBox() override;

 private:
  // EngineHost
  void ShowMessage(const Message& message) override;
  InvalidCharAnswer AskInvalidChar(unsigned char byte, const Message& question) override;
  ConvertedAnswer AskOpenConverted() override;
  void BackupCreated(const std::string& path) override;
  void TextChanged() override;
  void TextReplaced(int32_t start, int32_t end, int32_t inserted) override;
  void TextReset() override;

  bool editable() const { return !engine_.read_only() && !auto_indent_pending_; }
  void mark_modified() { modified_ = true; }
  void repaint();
  void scroll_caret();
  void post(std::function<void()> step);
  void fire_change();
  void fire_ins_change();
  // The caret report behind GetCsrPos.
  std::string caret_report();
  void display_switch(uint8_t bit, int on);
  void find_setting(uint8_t mask, int value);
  // What a changed colour does beyond being stored.
  enum class ColourEffect : uint8_t { kStored, kRepainted, kMarked /* marked modified and repainted */ };
  void colour_setter(uint32_t& colour, int16_t r, int16_t g, int16_t b, ColourEffect effect = ColourEffect::kMarked,
                     bool check_negative = true);
  void keyword_switch(int kind, int status);
  void put_caret_on_display_line(int32_t line);
  // The base's processing of a key that goes on: the stock KeyDown first.
  void default_key(const KeyRecord& key);
  void delete_key();
  void auto_indent_enter();
  void selection_changed_repaint();
  // At a paint of a window too small for the font: its message, once, after
  // the paint.
  void notice_too_small();
  bool line_text_ends_before(int32_t pos) const;
  void show_message_id(int number, ui::Icon icon, std::initializer_list<std::string> args = {});

  void open_modeless(ModelessDialog*& field, int mode, int name_id);
  void notify_find_settings();

  TextEngine engine_;
  DUxoEd2Events* sink_ = nullptr;
  ControlUi* ui_ = nullptr;
  ModelessDialog* find_dialog_ = nullptr;
  ModelessDialog* rep_dialog_ = nullptr;
  ModelessDialog* jump_dialog_ = nullptr;
  ModelessDialog* tag_dialog_ = nullptr;
  ModelessDialog* active_dialog_ = nullptr;
  ModelessDialog* preview_ = nullptr;
  bool preview_open_ = false;
  bool settings_shown_ = false;
  PrintSettings print_;
  JobSelection job_;
  ControlWindow* window_ = nullptr;
  EngineHost* observer_ = nullptr;
  std::deque<std::function<void()>> posted_;
  class FindNotices;
  std::shared_ptr<files::NoticeQueue> find_queue_;
  std::function<void()> find_wake_;

  int language_ = 0;
  bool modified_ = false;
  bool first_paint_ = true;
  // Set once a load or the host has decided the read-only state: the
  // first paint then lifts only its own lock, which nothing decided.
  bool read_only_decided_ = false;
  bool busy_ = false;
  bool key_consumed_ = false;
  bool line_break_key_ = false;
  bool cr_typed_ = false;
  bool auto_indent_pending_ = false;
  bool too_small_ = false;
  // The too-small message is still to be shown once.
  bool too_small_notice_pending_ = true;
  bool left_button_ = false;
  bool caret_shown_ = false;
  bool ins_waits_for_ctrl_ = false;
  bool ctrl_held_ = false;
  int32_t seen_start_ = 0, seen_end_ = 0;
  // The loaded file's read-only attribute when it was last read.
  bool file_read_only_ = false;

  FontMetrics metrics_;
  std::vector<std::string> faces_;
  bool faces_made_ = false;
  std::string face_asked_ = kDefaultFace, face_effect_ = kDefaultFace;
  int size_asked_ = 14, size_effect_ = 14;
  bool size_pending_ = false, name_pending_ = false;
  int32_t font_sel_start_ = 0, font_sel_end_ = 0;

  int16_t tab_num_ = 4;
  uint8_t display_ = 0;
  bool hl_comment_ = false;
  uint32_t tag_colour_ = 0x80FF80, find_colour_ = 0xFFFF00, err_colour_ = 0xC080FF;
  Colours colours_;
  int def_pop_menu_ = 0;
  int auto_indent_ = 0;
  uint8_t find_settings_ = 0x30;
  std::string find_str_;
  int disp_help_ = 0;
  int cpp_support_ = 0;
  int32_t file_find_max_ = 104857600;
  int find_fast_ = 1;
  unsigned find_threads_ = 0;
  int disp_find_all_result_ = 1;
};

}  // namespace uxo
