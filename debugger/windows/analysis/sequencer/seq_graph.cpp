/*
 * Presents the emulator's events as a grid, with an event in each row and the sequencer's levels
 * in the even columns, arrows lying between them. Layout fixes the counts and sizes the storage,
 * and Refresh then fills in texts, colours and plain flags from the source. The edit and menu
 * methods ask the source afresh where an event's state matters, so they don't rely on the colours.
 * Changes go to the source, and RefreshAll is called after them. Dump writes the same cells as
 * text.
 */
#include "debugger/windows/analysis/sequencer/seq_graph.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/resources.h"

namespace {

inline constexpr int kTextCodeEvent = 9403, kTextDataEvent = 9404;
// GetEvent's answer for a number that holds no event; row_state treats it as an ordinary case and
// not as a failure.
inline constexpr int kNoEvent = 3;
inline constexpr int32_t kOriginThreeLevels = 1, kOriginGraph = 2, kOriginDeleted = 0;

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%x", v);
  return b;
}

bool yellow_family(uint32_t c) {
  return c == kGraphYellow || c == kGraphYellowBlue || c == kGraphYellowRed || c == kGraphYellowGrey;
}

}  // namespace

// At least two levels, so START and END both exist. With 4 levels there are 2 * 4 - 1 = 7 columns:
// 0, 2, 4 and 6 are levels and 1, 3 and 5 lie between. Each event number gets two rows, so 8
// events make 16.
void SeqGraph::Layout() {
  levels_ = std::max<int32_t>(source_.LevelCount(), 2);
  events_ = std::max<int32_t>(source_.EventMax(false), 0);
  columns_ = 2 * levels_ - 1;
  rows_ = 2 * events_;
  cells_.assign(static_cast<size_t>(columns_ * rows_), GraphCell{});
  // One flag a row, as many as the target has events.
  plain_.assign(static_cast<size_t>(rows_), false);
}

// With 7 columns, column 4 is "LEVEL 2" and column 6 is "END"; odd columns have no heading.
std::string SeqGraph::ColumnHeading(int column) const {
  if (column % 2 != 0) return {};
  if (column == 0) return "START";
  if (column == columns_ - 1) return "END";
  return "LEVEL " + std::to_string(column / 2);
}

std::string SeqGraph::RowHeading(int row) const {
  return std::string(ui::text(IsDataRow(row) ? kTextDataEvent : kTextCodeEvent)) + std::to_string(EventOf(row));
}

// Looks through both tables, numbering events from 1. The argument only decides which table comes
// first, so it can save reads but not change the answer.
bool SeqGraph::any_sequencer_event(bool data_first) {
  for (bool data : {data_first, !data_first}) {
    const int32_t max = source_.EventMax(data);
    for (int32_t n = 1; n <= max; ++n) {
      evt_record e{};
      if (source_.GetEvent(data, n, e) == 0 && e.seq_flag == 1) return true;
    }
  }
  return false;
}

int SeqGraph::RowState(int row) { return row_state(row, nullptr); }

// Gives kRowSequencer for a sequencer event. Otherwise the row is kRowOther or kRowNone, depending
// on whether a sequencer event exists anywhere; any other answer of GetEvent is passed on as it
// is. A caller that goes through many rows passes any, to spare a search of the tables for each.
int SeqGraph::row_state(int row, const bool* any) {
  evt_record e{};
  const bool data = IsDataRow(row);
  const int answer = source_.GetEvent(data, EventOf(row), e);
  if (answer == 0 && e.seq_flag == 1) return kRowSequencer;
  if (answer == kNoEvent || answer == 0) return (any ? *any : any_sequencer_event(data)) ? kRowOther : kRowNone;
  return answer;
}

// The address goes in the target level's cell, as a symbol if there is one, and arrows fill the
// cells between. From level 1 to 3 the text is in column 6 and "->" in columns 3 to 5, the level
// cell in column 4 included. Equal levels give no arrows, since the loop's start is past its end.
void SeqGraph::write_transition(int row, const evt_record& e) {
  const int to = e.to_level, from = e.from_level;
  if (to < 0 || 2 * to >= columns_) return;
  const std::optional<std::string> symbol = source_.SymbolAt(e.address.address);
  cell(2 * to, row).text = symbol ? *symbol : hex(e.address.address);
  if (from < 0 || 2 * from >= columns_) return;
  for (int c = 2 * std::min(from, to) + 1; c <= 2 * std::max(from, to) - 1; ++c)
    cell(c, row).text = from < to ? "->" : "<-";
}

void SeqGraph::Refresh() {
  for (GraphCell& c : cells_) c = GraphCell{};
  // A row is plain only while the emulator still holds its plain event: a
  // flag left from an event deleted since would keep the row from edits.
  std::fill(plain_.begin(), plain_.end(), false);
  const int32_t current = source_.CurrentLevel();
  // One look through the tables a refresh, not one a row.
  const bool any = any_sequencer_event(false);
  for (int r = 0; r < rows_; ++r) {
    const int s = row_state(r, &any);
    evt_record e{};
    // Read again because row_state gives only the state, not the record.
    const bool read = source_.GetEvent(IsDataRow(r), EventOf(r), e) == 0;
    if (s == kRowSequencer) {
      write_transition(r, e);
      plain_[r] = false;
      if (read && e.enable == 1) {
        // An enabled event whitens the whole row first; the trigger colour then goes over the
        // target level's cell, red if it stops and blue if not.
        for (int c = 0; c < columns_; ++c) cell(c, r).colour = kGraphWhite;
        if (e.trig_valid && e.to_level >= 0 && 2 * e.to_level < columns_)
          cell(2 * e.to_level, r).colour = e.trig_stop == 1 ? kGraphRed : kGraphBlue;
      } else if (read && e.enable == 0) {
        // A disabled event greys only its own span: from level 1 to 3, columns 2 to 6. The limits
        // are clamped, so levels outside the grid can't index past the row.
        const int lo = std::max(0, 2 * std::min(e.from_level, e.to_level));
        const int hi = std::min(columns_ - 1, 2 * std::max(e.from_level, e.to_level));
        for (int c = lo; c <= hi; ++c) cell(c, r).colour = kGraphGrey;
      }
    } else if (read && e.seq_flag != 1) {
      // The number is taken by an event outside the sequencer, so the whole row is greyed and
      // BeginEdit will refuse it.
      for (int c = 0; c < columns_; ++c) cell(c, r).colour = kGraphGrey;
      plain_[r] = true;
    }
    // Comes last because it mixes yellow into the colour already there. With current level 2, a
    // blue cell in column 4 becomes yellow-blue; white or uncoloured becomes plain yellow.
    if (s != kRowNone && current >= 0 && 2 * current < columns_) {
      GraphCell& now = cell(2 * current, r);
      switch (now.colour) {
        case kGraphGrey: now.colour = kGraphYellowGrey; break;
        case kGraphRed: now.colour = kGraphYellowRed; break;
        case kGraphBlue: now.colour = kGraphYellowBlue; break;
        default: now.colour = kGraphYellow; break;
      }
    }
  }
}

// Checks position and target only; whether the row's event allows an edit is left to BeginEdit.
bool SeqGraph::CanStartEdit(int column, int row) const {
  return column >= 0 && column < columns_ && column % 2 == 0 && row >= 0 && row < rows_ && !source_.TargetRunning();
}

// When the origin is the three-level dialog and sequencer events exist, the user's answer decides
// whether the edit goes on.
bool SeqGraph::BeginEdit(int row) {
  if (PlainRow(row)) return false;
  if (source_.Origin() == kOriginThreeLevels && any_sequencer_event(IsDataRow(row)))
    return source_.Ask(kAskOutsideThreeLevels);
  return true;
}

// Sets address only when it answers true, and changes the cell but not the event. 0xFF0010 is
// shown as "ff0010". If the target has started running meanwhile, the cell is left alone.
bool SeqGraph::CommitEdit(int column, int row, const std::string& text, uint32_t& address) {
  if (source_.TargetRunning()) return false;
  if (text.empty()) {
    source_.PushError(kErrTooFewParameters);
    source_.ShowMessages();
    cell(column, row).text.clear();
    return false;
  }
  const std::optional<uint32_t> value = source_.Evaluate(text);
  if (!value) {
    source_.ShowMessages();
    // The cell shows what the row holds again.
    cell(column, row).text.clear();
    // The text is put back only if the edited column is the event's target level, the one cell of
    // the row that holds an address.
    if (RowState(row) == kRowSequencer) {
      evt_record e{};
      if (source_.GetEvent(IsDataRow(row), EventOf(row), e) == 0 && 2 * e.to_level == column)
        write_transition(row, e);
    }
    return false;
  }
  address = *value;
  cell(column, row).text = hex(address);
  return true;
}

// Does nothing on a row without a sequencer event. The origin is set before the event is
// cancelled, and the other windows are refreshed only if the cancel succeeds; the grid itself is
// refreshed either way.
void SeqGraph::DeleteKey(int row) {
  if (RowState(row) != kRowSequencer) return;
  if (source_.Origin() == kOriginThreeLevels && any_sequencer_event(IsDataRow(row)) &&
      !source_.Ask(kAskOutsideThreeLevels)) {
    Refresh();
    return;
  }
  source_.SetOrigin(kOriginGraph);
  if (source_.CancelEvent(IsDataRow(row), EventOf(row)) == 0) source_.RefreshAll();
  Refresh();
}

bool SeqGraph::TransitionDialogAllowed() {
  if (source_.Origin() == kOriginThreeLevels && any_sequencer_event(false))
    return source_.Ask(kAskOutsideThreeLevels);
  return true;
}

bool SeqGraph::SettingsEnabled(int row) {
  if (source_.TargetRunning() || row < 0 || row >= rows_) return false;
  evt_record e{};
  // A number whose event can't be read is allowed, so a new event can be set there; only a plain
  // event blocks the entry.
  return source_.GetEvent(IsDataRow(row), EventOf(row), e) != 0 || e.seq_flag == 1;
}

bool SeqGraph::StateMenuEnabled(int row) {
  return row >= 0 && row < rows_ && !source_.TargetRunning() && RowState(row) == kRowSequencer;
}

// False for both values of enabled when the event can't be read, so neither menu entry is checked.
bool SeqGraph::EnabledChecked(int row, bool enabled) {
  evt_record e{};
  if (row < 0 || row >= rows_ || source_.GetEvent(IsDataRow(row), EventOf(row), e) != 0) return false;
  return enabled ? e.enable == 1 : e.enable == 0;
}

bool SeqGraph::DeleteEnabled(int row) { return StateMenuEnabled(row); }

bool SeqGraph::DeleteAllEnabled(int row) {
  if (source_.TargetRunning()) return false;
  // On a valid row this can be true although the row itself is empty, because RowState gives
  // kRowOther while a sequencer event exists elsewhere.
  if (row >= 0 && row < rows_) return RowState(row) != kRowNone;
  return any_sequencer_event(false);
}

bool SeqGraph::JumpEnabled(int row) { return row >= 0 && row < rows_ && RowState(row) == kRowSequencer; }
bool SeqGraph::RestartEnabled() { return !source_.TargetRunning(); }

// Takes the row as given; the range and running checks are in StateMenuEnabled.
void SeqGraph::SetEnabled(int row, bool on) {
  source_.EnableEvent(IsDataRow(row), EventOf(row), on);
  source_.RefreshAll();
}

void SeqGraph::Delete(int row) {
  source_.CancelEvent(IsDataRow(row), EventOf(row));
  source_.RefreshAll();
}

// Cancels the sequencer events only and leaves plain ones in place. The windows are refreshed
// once, after the loop.
void SeqGraph::DeleteAll() {
  for (int r = 0; r < rows_; ++r) {
    evt_record e{};
    if (source_.GetEvent(IsDataRow(r), EventOf(r), e) == 0 && e.seq_flag == 1)
      source_.CancelEvent(IsDataRow(r), EventOf(r));
  }
  for (GraphCell& c : cells_) c = GraphCell{};
  source_.SetOrigin(kOriginDeleted);
  source_.RefreshAll();
}

void SeqGraph::Restart() {
  source_.Restart();
  Refresh();
}

// A cell is its text in two characters, then a mark or blank for yellow, blue, red and grey. A
// blue cell with an address at the current level gives "S *+". The address itself goes on a line
// under the row; one note is enough, as a transition writes one address.
std::vector<std::string> SeqGraph::Dump() const {
  std::vector<std::string> out;
  std::string head = "|         | ";
  for (int c = 0; c < columns_; ++c) {
    const std::string h = ColumnHeading(c);
    if (h.empty()) head += "       ";
    else if (h == "START") head += h + "  ";
    else if (h == "END") head += h + "    ";
    else head += h;
  }
  out.push_back(head + "| ");
  for (int r = 0; r < rows_; ++r) {
    std::string line("|"), note;
    line += RowHeading(r);
    for (int c = 0; c < columns_; ++c) {
      const GraphCell& g = Cell(c, r);
      line += "| ";
      if (g.text.empty()) line += "  ";
      else if (g.text == "->" || g.text == "<-") line += g.text;
      else {
        line += "S ";
        note.assign("     S:").append(g.text);
      }
      line += yellow_family(g.colour) ? '*' : ' ';
      line += g.colour == kGraphBlue || g.colour == kGraphYellowBlue ? '+' : ' ';
      line += g.colour == kGraphRed || g.colour == kGraphYellowRed ? '-' : ' ';
      line += g.colour == kGraphGrey || g.colour == kGraphYellowGrey ? '#' : ' ';
      line += ' ';
    }
    out.push_back(line + "|");
    if (!note.empty()) out.push_back(note);
  }
  out.push_back("\nS:Symbol, *:Yellow, +:Blue, -:Red, #:Black");
  return out;
}
