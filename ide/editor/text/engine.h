// The editor control's text engine: one object that owns the text store,
// the logical-line table with its comment ranges, the marks, the undo and
// redo stacks, the find state and the state of the loaded file, and that
// carries out every editing, searching, marking, loading and saving step
// the control's members and keys ask for. A control (or another host:
// the analyser's and the checker's source windows, a console program) is
// a thin owner of one TextEngine; what it shows and asks goes through
// its EngineHost.
//
// Line numbers of the member-style calls (SetTag, DispErr, ResetTag) are
// 1-based as a host passes them; the engine's own line ids are 0-based.
// Positions are byte offsets into the text, CR LF counting two.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/editor/text/file_io.h"
#include "ide/editor/text/host.h"
#include "ide/editor/text/line_table.h"
#include "ide/editor/text/marks.h"
#include "ide/editor/text/search.h"
#include "ide/editor/text/text_store.h"
#include "ide/editor/text/undo.h"

namespace uxo {

// The search that StartFind or StartRep began, until it ends.
struct FindState {
  uint8_t flags = 0;
  int direction = kForward;
  uint8_t start_kind = 0;  // 0 from the selection, 1 from the top, 2 from the end
  int32_t match_start = 0;
  int32_t match_end = 0;
  bool replacing = false;
  std::string pattern;
  std::optional<std::string> replacement;
  // An empty match at the start (1) and/or at the end (2) of its line.
  uint8_t boundary = 0;
};

// How a marked line is painted: the kind whose colour shows, and the
// parts of its display lines that get it (what is selected keeps the
// selection's colours). A part runs from the text rectangle's left edge
// when it starts its display line, else from its first byte, and to the
// right edge when it ends its display line, else to its end byte.
struct MarkFill {
  int32_t display_line = 0;
  int32_t from = 0;
  int32_t to = 0;
  bool from_left_edge = false;
  bool to_right_edge = false;
};
struct MarkPaint {
  uint8_t kind = 0;  // 0: nothing shows (an error only recorded hides the rest)
  std::vector<MarkFill> fills;
};

// The language of the system the editor runs on (LUMLANG, as the console
// tools read it): an engine speaks it until its host chooses another.
ui::Language SystemLanguage();

class TextEngine {
 public:
  TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  void set_host(EngineHost* host);
  EngineHost& host() const { return *host_; }
  void set_mark_listener(MarkListener* listener) { marks_.set_listener(listener); }
  ui::Language language() const { return language_; }
  void set_language(ui::Language language) { language_ = language; }

  const TextStore& store() const { return store_; }
  const LineTable& lines() const { return lines_; }
  const MarkList& marks() const { return marks_; }
  const UndoStacks& stacks() const { return undo_; }
  const std::optional<FindState>& find_state() const { return find_; }
  // A find dialog changes the running search in place or ends it.
  FindState* mutable_find_state() { return find_ ? &*find_ : nullptr; }
  void ClearFindState() { find_.reset(); }

  // A new text as the control's reset makes it: no marks beyond it, no
  // undo history, unedited.
  void ResetText(std::string_view text = {});

  // --- selection and editing ---------------------------------------
  void GetSel(int32_t& start, int32_t& end) const { store_.GetSel(start, end); }
  // The user moves the selection: the next typing starts a new record.
  void SetSel(int32_t start, int32_t end);
  std::string SelectedText() const;
  // The logical line that holds the selection's start.
  int32_t CaretLine() const;
  int32_t LineOfPosition(int32_t pos) const;

  bool read_only() const { return read_only_; }
  void set_read_only(bool on) { read_only_ = on; }
  bool insert_mode() const { return insert_mode_; }
  // The Insert key: leaving insert mode empties the undo history.
  void SetInsertMode(bool insert);

  // Replaces the selection with text; as one undo record when record.
  // A record the stack cannot hold makes the change unrecorded: both
  // stacks emptied and message 1473.
  void ReplaceSelection(std::string_view text, bool record);
  void ClearSelection() { ReplaceSelection({}, true); }
  // Rebuilds the records first through last as count records from the
  // store, renumbers the rest, recomputes comments as far as their end
  // state changes and drops marks past the last line.
  // The number of records whose comments were computed again.
  int32_t RelinkLines(int32_t first, int32_t last, int32_t count);

  // Keys, recorded by the grouping rules: typed characters (one or two
  // bytes; CR is a line break) and Enter group into one record, as do
  // Backspaces and Deletes at one caret.
  void TypeChar(std::string_view ch);
  void KeyEnter(bool auto_indent = false);
  void KeyBackspace();
  void KeyDelete();
  // Ctrl+Backspace and Ctrl+Delete: to the logical line's start or end.
  void KeyCtrlBackspace();
  void KeyCtrlDelete();
  // Members: clipboard text in (bytes that start no valid character become
  // blanks, line breaks CR LF), SelText, Clear.
  void Paste(std::string_view text);
  void SetSelText(std::string_view text);
  void Clear();

  // --- undo ----------------------------------------------------------
  bool Undo();
  bool Redo();
  bool UndoSts() const { return undo_.UndoSts(); }
  bool RedoSts() const { return undo_.RedoSts(); }
  void EmptyUndoBuffer();
  void SetUndoRedoStackSize(size_t size);
  size_t GetUndoRedoStackSize() const { return stack_size_; }
  Grouping grouping() const { return grouping_; }
  // The caret moved as far as the grouping goes (select all, a click).
  void CloseGrouping() { grouping_ = Grouping::kCaretMoved; }
  EditState edit_state() const { return edit_state_; }

  // --- find and replace ------------------------------------------------
  // The pattern handed to the regular-expression matcher: cut after its
  // first "$", then begun at its first "^".
  static std::string TrimAnchors(std::string_view pattern);
  // The bytes every match of a forward search begins with (folded as the
  // search folds them), or nothing when the search has none to look for.
  static std::string SearchLiteral(std::string_view pattern, uint8_t flags);
  // The next (forward) or previous match from start, logical line by
  // logical line, never wrapping.
  bool SearchStep(std::string_view pattern, uint8_t flags, int direction, int32_t start, int32_t& match_start,
                  int32_t& match_end, uint8_t& boundary);
  int32_t StartFind(std::string_view text, int direction, int start_kind, bool word, bool match_case, bool regular,
                    bool fuzzy);
  int32_t NextFind();
  int32_t StartRep(std::string_view text, std::string_view replacement, int direction, int start_kind, bool word,
                   bool match_case, bool regular, bool fuzzy);
  int32_t NextRep();
  // Marks the line of every match with a find hit; visit, when given,
  // sees each match in turn.
  uint32_t FindAll(std::string_view text, int direction, int start_kind, bool word, bool match_case, bool regular,
                   bool fuzzy, const std::function<void(int32_t start, int32_t end)>& visit = {});
  uint32_t RepAll(std::string_view text, std::string_view replacement, int direction, int start_kind, bool word,
                  bool match_case, bool regular, bool fuzzy);
  // Messages 1413 and 1414 after FindAll and RepAll.
  void set_show_find_all_result(bool on) { show_find_all_result_ = on; }

  // --- marks -----------------------------------------------------------
  void SetMark(uint32_t line, uint8_t kind, uint32_t shown);
  void SetTag(int32_t line);
  void DispErr(int32_t line);
  void SetErr(int32_t line);
  void ResetTag(int32_t line);
  void SetResetTag();
  // Moves the caret to the next tagged line below (direction 1) or above;
  // message 1423 when there is none.
  bool JumpTag(int direction);
  std::string DispTagAll() const { return marks_.DispTagAll(); }
  void ClearMarks(uint8_t kind) { marks_.ClearMarks(kind); }
  // How the mark of a logical line is painted over the current selection.
  MarkPaint PaintMarkBackground(const MarkRecord& record) const;

  // --- highlighting switches that decide repaints ------------------------
  void set_highlighting(uint8_t keyword_kinds, bool comments) {
    hl_keywords_ = keyword_kinds;
    hl_comment_ = comments;
  }
  uint8_t keyword_switches() const { return hl_keywords_; }
  // Set when an edit recomputed comments while highlighting is on: the
  // view repaints every visible line, then clears it.
  bool full_repaint() const { return full_repaint_; }
  // How many lines the last edit had their comments computed again.
  int32_t recomputed_lines() const { return recomputed_; }
  void clear_full_repaint() { full_repaint_ = false; }

  // --- files ---------------------------------------------------------
  // LoadFileEx: type's low byte the code (0-4), high byte 1 to skip the
  // conversion question. False, the text untouched, when the file cannot
  // be read or is no text of the code; see load_fault() for why.
  bool LoadFileEx(const std::string& name, uint16_t type, bool read_only);
  plat::InputFault load_fault() const { return load_fault_; }
  // SaveFile: the text to name in file type 1-6 with the backup rule; 4
  // writes the loaded file's form (to it or to a new file), or the form
  // of the other file it replaces.
  bool SaveFile(const std::string& name, uint16_t type);
  // The naming rule; false (message 1463 or 1464) when refused.
  bool SetBkupFileName(std::string_view prefix, std::string_view postfix, std::string_view extension);
  void SetCreateBkupFile(bool on) { backup_.create = on; }
  const BackupSettings& backup() const { return backup_; }
  uint8_t GetFileType() const { return file_form_.type; }
  const FileForm& file_form() const { return file_form_; }
  const std::string& file_name() const { return file_name_; }
  bool converted() const { return converted_; }
  bool refuse_unedited_save() const { return refuse_unedited_save_; }
  // The host's answer when it asks about a converted file again.
  void set_refuse_unedited_save(bool on) { refuse_unedited_save_ = on; }

  // --- keyword files ---------------------------------------------------
  // Load a kind's words (standard file name in folder, or a named
  // extended file); an error is shown with the stop icon and switches the
  // kind's highlighting off.
  bool KWReset(std::string_view folder, int kind);
  bool KWResetEx(std::string_view folder, std::string_view file, int kind, bool match_case);

  // The display-line limit lines are cut to on loading (-1: none).
  int32_t display_line_limit() const { return display_line_limit_; }

 private:
  friend class CTextFileIO;

  void show(int number, std::initializer_list<std::string> args, ui::Icon icon) const;
  // The replacement of [s, e) by text in the store and the line table.
  void apply_replacement(int32_t s, int32_t e, std::string_view text);
  void unrecorded_change();
  void after_key_edit(bool failed, bool dropped);
  // Backspace or Delete of [from, to) at the caret, into the deleting record.
  void delete_key(int32_t from, int32_t to, Extend mode);
  // Clears from the selection's start to its logical line's start or end.
  void clear_to_line_edge(bool to_start);
  bool push_record(const UndoRecord& rec, bool* dropped);
  // Whether the newest undo record still collects edits at the caret.
  bool can_extend(Grouping wanted, int32_t caret, bool deleting) const;
  bool undo_step(UndoStacks::Which from, UndoStacks::Which to);
  void select_found(int32_t start, int32_t end);
  // Whether pos lies in the line the search read last (text unchanged since), and a line's range, from that
  // line when it is the one.
  bool in_search_line(int32_t pos) const;
  void line_range(int32_t id, int32_t& start, int32_t& end) const;
  // The first match at or after start of a plain literal (folded as the
  // flags fold), in the text as a whole.
  bool plain_step(std::string_view literal, uint8_t flags, int32_t start, int32_t& match_start, int32_t& match_end);
  // The running search's next match from start, selected; -1, the search
  // over, when there is none.
  int32_t continue_find(int32_t start);
  // The table rebuilt from the store, comments computed.
  void rebuild_lines();
  void reset_history();

  TextStore store_;
  LineTable lines_;
  MarkList marks_;
  UndoStacks undo_;
  size_t stack_size_ = kDefaultStackSize;
  Grouping grouping_ = Grouping::kClosed;
  EditState edit_state_ = EditState::kAsLoaded;
  bool insert_mode_ = true;
  bool read_only_ = false;
  std::optional<FindState> find_;
  bool show_find_all_result_ = false;
  // The logical line last searched, kept while the text is unchanged, so
  // that stepping through the matches of one long line reads it once.
  std::string search_line_;
  int32_t search_line_id_ = -1;
  uint64_t search_line_revision_ = 0;
  int32_t search_line_start_ = 0, search_line_end_ = 0;  // its text's range in the store
  SearchScratch scratch_;
  // What SearchStep made of the pattern it was last given.
  struct SearchPlan {
    std::string source;   // as given
    std::string pattern;  // what is looked for
    int flags = -1;
    bool plain = false;    // no regular-expression token in it
    std::string literal;  // SearchLiteral's bytes
  } plan_;
  uint8_t hl_keywords_ = 0;
  bool hl_comment_ = false;
  bool full_repaint_ = false;
  int32_t recomputed_ = 0;
  int32_t display_line_limit_ = -1;

  // The file: what was loaded, its type and what the load allowed.
  std::string file_name_;
  FileForm file_form_;
  bool converted_ = false;
  bool opened_read_only_ = false;
  bool refuse_unedited_save_ = false;
  plat::InputFault load_fault_ = plat::InputFault::kNone;
  BackupSettings backup_;

  EngineHost* host_;
  ui::Language language_;
};

}  // namespace uxo
