// "txBrk": the tool sets, lists, reads, enables, disables and deletes the
// debugger's break points and its event sequence.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ide/addins/zipc/model/parse.h"

namespace zipc {

namespace {

using addins::CBrkInfo;

// One row of the event sequence: the word that introduces a level, and the states its event leads
// from and to.
struct SequenceLevel {
  const char* prefix;
  int from;
  int to;
};
// The place in this table plus one is the event number given to the debugger, so the rows must
// keep their order: "2ND:" is event 2 and leads from state 2 to 3, while "IVD2:" is event 4 and
// leads from state 2 back to 1.
inline constexpr SequenceLevel kLevels[] = {
    {"1ST:", 1, 2}, {"2ND:", 2, 3}, {"3RD:", 3, 4}, {"IVD2:", 2, 1}, {"IVD3:", 3, 1},
};

// The order of the types is also the order in which handles appear in the answers to a list
// command and to a change of all breaks.
inline constexpr int32_t kWalkTypes[] = {addins::kBrkTypeLine, addins::kBrkTypeData, addins::kBrkTypeEvent};

// An empty answer gets the "OK " opening and a filled one a comma, so handles 1 and 2 give "OK
// 0x1,0x2". The caller must therefore clear the answer before the first handle, or old text is
// carried on.
void append_handle(std::string& answer, uint32_t handle) {
  char text[24];
  std::snprintf(text, sizeof text, answer.empty() ? "OK 0x%X" : ",0x%X", handle);
  answer += text;
}

bool begins_with_slash(const std::string& word) { return !word.empty() && word.front() == '/'; }

// "/N" when the next parameter is one; any other word is consumed.
int32_t read_pass_count(Cursor& c) {
  // "/3" gives 3, and a missing count gives 1. As the word is used up in either case, this has to
  // be the last thing read from a parameter list.
  std::string word;
  c.NextParameter(word);
  return begins_with_slash(word) ? static_cast<int32_t>(to_signed(std::string_view(word).substr(1))) : 1;
}

// The location text of a name under a scope word: the file (static), its
// function, then the name, each after a backslash.
std::string scoped_name(Keyword scope, const std::vector<std::string>& list, const std::string& name) {
  // With a static scope the list must hold at least the file. A list of main.c and run with the
  // name total gives main.c\run\total; without a scope word the name stays as it is.
  if (scope == kNoKeyword) return name;
  std::string text;
  if (scope == kScopeStatic) {
    text = list[0];
    if (list.size() > 1) text += "\\" + list[1];
  }
  return text + "\\" + name;
}

// The length is tested first, because a shorter text would otherwise be compared by the part it
// has.
bool prefix_matches(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && compare_words(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

int CParse::TxBrk(Cursor& c) {
  std::string word;
  switch (c.NextParameter(word)) {
    case kSetSrc:
    case kSetFnc:
    // Three keywords share this case, so the word is looked up again to tell SetBreak which of
    // them it was.
    case kSetDat: return SetBreak(find_keyword(word), c);
    case kSetSeq: return SetSequence(c);
    // The numbers are the record's operation codes: 1 deletes, 2 enables and 3 disables, while the
    // parsers use 0 to set a break.
    case kDel: return ApplyToBreaks(1, c);
    case kEnable: return ApplyToBreaks(2, c);
    case kDisable: return ApplyToBreaks(3, c);
    case kGet: return GetBreak(c);
    case kList: return ListBreaks();
    default: return kErrParameter;
  }
}

// Reads a file, a line and an optional "/N". Like the two parsers below it answers 0 or an error
// code, and it touches b only after the words have passed, so an error leaves the record
// unchanged.
int CParse::SourceParser(Cursor& c, CBrkInfo& b) {
  if (link_.api().HasDebugInfo() == 0) return kErrNoDebugInfo;
  std::string file, line;
  c.NextParameter(file);
  if (file.empty() || file.size() >= kLocationLimit) return kErrParameter;
  c.NextParameter(line);
  if (line.empty()) return kErrParameter;
  const int32_t count = read_pass_count(c);
  b.Clear();
  b.SetOperation(0);
  b.SetCount(count);
  b.SetLine(static_cast<int32_t>(to_signed(line)));
  b.SetType(addins::kBrkTypeLine);
  b.SetText(file);
  return 0;
}

int CParse::FunctionParser(Cursor& c, CBrkInfo& b) {
  if (link_.api().HasDebugInfo() == 0) return kErrNoDebugInfo;
  std::string name;
  c.NextParameter(name);
  if (name.empty()) return kErrParameter;
  std::vector<std::string> list;
  // The scope has to be read before the pass count, since read_pass_count would swallow a scope
  // word and answer 1.
  const Keyword scope = c.ParseScope(list);
  const int32_t count = read_pass_count(c);
  const std::string text = scoped_name(scope, list, name);
  // The limit applies to the finished text with file and function in front, not to the bare name.
  if (text.size() >= kLocationLimit) return kErrParameter;
  b.Clear();
  b.SetOperation(0);
  b.SetCount(count);
  b.SetType(addins::kBrkTypeFunction);
  b.SetText(text);
  return 0;
}

// For an event (a level of the sequence) the negation is the record's
// data-compare flag; a data break reads the same word as its compare mask,
// so a negated data break is refused rather than set to compare one bit.
int CParse::DataParser(Cursor& c, CBrkInfo& b) {
  if (link_.api().HasDebugInfo() == 0) return kErrNoDebugInfo;
  std::string name, word;
  c.NextParameter(name);
  if (name.empty()) return kErrParameter;
  std::vector<std::string> list;
  const Keyword scope = c.ParseScope(list);
  const std::string location = scoped_name(scope, list, name);
  // One character more is counted for the "&" that is put in front of the location further down.
  if (location.size() + 1 >= kLocationLimit) return kErrParameter;
  int32_t access = 0;
  // The access is a pair of bits, 1 for reading and 2 for writing, so both together are 3.
  // GetBreak turns the same bits back into words.
  switch (c.NextParameter(word)) {
    case kDataR: access = 1; break;
    case kDataW: access = 2; break;
    case kDataRW: access = 3; break;
    default: return kErrParameter;
  }
  int symbol_size = 0, count = 0;
  // The query points into location, which stays unchanged until the call is over.
  const SymbolQuery query{0, location.c_str(), static_cast<int32_t>(location.size()), nullptr, nullptr};
  const bool known = link_.api().GetSymbolSize(&symbol_size, &count, &query) != 0;
  int32_t size = 0;
  // The size word is optional. If the next word is not one, it is put back, because it may be the
  // compare value or the pass count, and the symbol's own size is used. Only then does an unknown
  // symbol become an error.
  const size_t before_size = c.mark();
  switch (c.NextParameter(word)) {
    case kByte: size = 1; break;
    case kShort: size = 2; break;
    case kLong: size = 4; break;
    default:
      c.put_back(before_size);
      if (!known) return kErrDebugger;
      size = symbol_size;
      break;
  }
  bool has_value = false, negated = false, has_count = false;
  int32_t value = 0, pass = 0;
  // Value and pass count are both optional. "!5 /3" gives the value 5, negated, and a count of 3;
  // "/3" alone is recognised by its slash and gives a count without a value.
  c.NextParameter(word);
  if (!word.empty() && !begins_with_slash(word)) {
    std::string_view v = word;
    if (v.front() == '!') {
      negated = true;
      v.remove_prefix(1);
    }
    value = static_cast<int32_t>(to_signed(v));
    has_value = true;
    c.NextParameter(word);
  }
  if (begins_with_slash(word)) {
    pass = static_cast<int32_t>(to_signed(std::string_view(word).substr(1)));
    has_count = true;
  }
  // 0 means that no data break can be set, 1 selects a data break, and any other kind an event.
  const int kind = data_break_kind();
  if (kind == 0) return kErrUndefinedDebugger;
  const int32_t type = kind == 1 ? addins::kBrkTypeData : addins::kBrkTypeEvent;
  if (negated && type == addins::kBrkTypeData && !parsing_event_) return kErrParameter;
  b.Clear();
  b.SetOperation(0);
  b.SetText("&" + location);
  b.SetAccess(access);
  b.SetSize(size);
  // Value, negation and count are set only when they were given, so a missing value is not
  // confused with a compare against 0.
  if (has_value) b.SetCompareValue(value);
  if (negated) b.SetValueNegated(1);
  if (has_count) b.SetCount(pass);
  b.SetType(type);
  return 0;
}

// Parses, sets the break and answers its handle. The number is read from the record after the
// debugger has had it, since no parser puts one in.
int CParse::SetBreak(Keyword which, Cursor& c) {
  CBrkInfo b;
  const int parsed = which == kSetSrc ? SourceParser(c, b) : which == kSetFnc ? FunctionParser(c, b) : DataParser(c, b);
  if (parsed != 0) return parsed;
  if (link_.api().SetBreakpoint(b.Record()) != 0) return kErrDebugger;
  uint32_t flag = kHandleCode;
  if (which == kSetDat) {
    // The flag must agree with the type DataParser chose, so the same question is asked again. The
    // flag in the handle is how later commands know the type to look for.
    const int kind = data_break_kind();
    if (kind == 0) return kErrUndefinedDebugger;
    flag = kind == 1 ? kHandleData : kHandleEvent;
  }
  answer_.clear();
  append_handle(answer_, static_cast<uint32_t>(b.record().number) | flag);
  return send_answer();
}

// Works in three steps: split the words into one segment for each level, report and reset the old
// events, then set an event and a transition for each segment. Each level that is set sends an
// answer of its own.
int CParse::SetSequence(Cursor& c) {
  CInterface& api = link_.api();
  if (api.HasDebugInfo() == 0) return kErrNoDebugInfo;
  // Words keep their quotes here: each segment is read again by the
  // location parsers.
  std::vector<std::string> segments;
  std::string_view rest = c.rest();
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && (is_blank(rest[i]) || rest[i] == ',')) ++i;
    if (i >= rest.size()) break;
    const size_t start = i;
    // Blanks and commas inside quotes do not end a word, so a quoted path with spaces stays in one
    // piece.
    bool quoted = false;
    while (i < rest.size() && (quoted || !(is_blank(rest[i]) || rest[i] == ','))) {
      if (rest[i] == '"') quoted = !quoted;
      ++i;
    }
    const std::string_view word = rest.substr(start, i - start);
    if (word.size() >= kSequenceWordLimit) return kErrParameter;
    bool starts = false;
    // A word that begins with a level prefix opens a segment, and later words are added to it with
    // one space. "1ST:a b,2ND:c" becomes "1ST:a b" and "2ND:c"; words before the first prefix are
    // dropped.
    for (const SequenceLevel& l : kLevels) starts = starts || prefix_matches(word, l.prefix);
    if (starts) segments.emplace_back(word);
    else if (!segments.empty()) {
      segments.back() += ' ';
      segments.back() += word;
    }
    if (!segments.empty() && segments.back().size() >= kSequenceWordLimit) return kErrParameter;
  }
  // Without any level the command ends before the reset, so the existing events stay as they are.
  if (segments.empty()) return 0;

  if (int pos = api.GetFirstBreakpoint(addins::kBrkTypeEvent); pos != 0) {
    std::string deleted;
    CBrkInfo b;
    while (pos != 0) {
      b.Clear();
      b.SetType(addins::kBrkTypeEvent);
      // A failed read only cuts the notice short; the new sequence is still set.
      if (api.GetNextBreakpoint(&pos, b.Record()) != 0) break;
      if (b.record().flags & addins::kBrkNumber) {
        char text[24];
        std::snprintf(text, sizeof text, deleted.empty() ? "0x%X" : ",0x%X",
                      static_cast<uint32_t>(b.record().number) | kHandleEvent);
        deleted += text;
      }
    }
    if (!deleted.empty()) link_.notice(kNfBrk, "Deleted " + deleted);
  }
  api.InitEvent();
  api.InitSequence();

  int highest = 0, highest_level = 0;
  for (const std::string& segment : segments) {
    for (size_t row = 0; row < std::size(kLevels); ++row) {
      const SequenceLevel& l = kLevels[row];
      if (!prefix_matches(segment, l.prefix)) continue;
      // The parsers see the segment without its prefix, through a cursor of its own, so they
      // cannot read into the next level.
      Cursor level(segment.substr(std::string_view(l.prefix).size()));
      CBrkInfo b;
      std::string word;
      int parsed = 0;
      bool code_event = true;
      // Lets DataParser accept a negated value. It is taken back right after the switch, before
      // the error return, so that a bad segment cannot leave it on for a later data break.
      parsing_event_ = true;
      switch (level.NextParameter(word)) {
        case kSetDat:
          parsed = DataParser(level, b);
          code_event = false;
          break;
        case kSetFnc: parsed = FunctionParser(level, b); break;
        case kSetSrc: parsed = SourceParser(level, b); break;
        default: parsed = kErrParameter; break;
      }
      parsing_event_ = false;
      if (parsed != 0) return kErrParameter;
      const int number = static_cast<int>(row) + 1;
      b.SetCodeEvent(code_event ? 1 : 0);
      b.SetBreakNumber(number);
      // An event the debugger refuses is passed over: it gets no transition and no handle, and the
      // next level goes on.
      if (api.SetEvent(b.Record()) != 0) continue;
      // Only rows that lead upwards count, so "IVD2:" and "IVD3:" never become the end of the
      // sequence.
      if (l.from < l.to && l.to > highest) {
        highest = l.to;
        highest_level = number;
      }
      api.SetSequenceEvent(l.from, number, 1, l.to, 1);
      answer_.clear();
      append_handle(answer_, static_cast<uint32_t>(number) | kHandleEvent);
      send_answer();
    }
  }
  // Closes the sequence at the highest state reached. With "1ST:" and "2ND:" set, highest is 3 and
  // highest_level is 2, so the call is (3, 2, 1, 0, 1).
  api.SetSequenceEvent(highest, highest_level, 1, 0, 1);
  return 0;
}

// With "All" every break is collected first and then changed: deleting
// the break a walk stands on would move the debugger's positions under it.
int CParse::ApplyToBreaks(int32_t operation, Cursor& c) {
  CInterface& api = link_.api();
  std::string word;
  const size_t start = c.mark();
  answer_.clear();
  if (c.NextParameter(word) == kAll) {
    std::vector<CBrkInfo> found;
    for (const int32_t type : kWalkTypes) {
      int pos = api.GetFirstBreakpoint(type);
      while (pos != 0) {
        CBrkInfo b;
        b.SetType(type);
        if (api.GetNextBreakpoint(&pos, b.Record()) != 0) return kErrDebugger;
        found.push_back(b);
      }
    }
    for (CBrkInfo& b : found) {
      b.SetOperation(operation);
      // With "All" the first refusal ends the command, and breaks changed before it stay changed.
      // In the handle list below a refused break is left out of the answer instead.
      if (api.SetBreakpoint(b.Record()) != 0) return kErrDebugger;
      append_handle(answer_, handle_of(b.record().number, b.record().type));
    }
    if (answer_.empty()) return kErrNotFound;
    return send_answer();
  }
  c.put_back(start);
  // The whole list is read before anything is changed, so a word that gives 0 refuses the command
  // with no break touched.
  std::vector<uint32_t> handles;
  while (true) {
    c.NextParameter(word);
    if (word.empty()) break;
    const uint32_t h = static_cast<uint32_t>(to_number(word));
    if (h == 0) return kErrParameter;
    handles.push_back(h);
  }
  for (const uint32_t h : handles) {
    const Decoded d = decode_handle(h);
    // A handle of no known type ends the work without an error if earlier ones succeeded; as the
    // first handle it leaves the answer empty and gives kErrParameter.
    if (d.type == 0) break;
    CBrkInfo b;
    b.SetOperation(operation);
    b.SetBreakNumber(d.number);
    b.SetType(d.type);
    if (api.SetBreakpoint(b.Record()) != 0) continue;
    append_handle(answer_, handle_of(b.record().number, b.record().type));
  }
  if (answer_.empty()) return kErrParameter;
  return send_answer();
}

// There is no direct access by number, so the breaks of the handle's type are walked until the
// number fits.
int CParse::GetBreak(Cursor& c) {
  CInterface& api = link_.api();
  std::string word;
  c.NextParameter(word);
  const uint32_t h = static_cast<uint32_t>(to_number(word));
  const Decoded d = decode_handle(h);
  if (h == 0 || d.type == 0) return kErrParameter;
  CBrkInfo b;
  int pos = api.GetFirstBreakpoint(d.type);
  while (true) {
    // This covers both an empty list and a walk that ran out. The number is compared before the
    // position is tested again, so a match in the last record is still found.
    if (pos == 0) return kErrDebugger;
    b.Clear();
    b.SetType(d.type);
    if (api.GetNextBreakpoint(&pos, b.Record()) != 0) return kErrDebugger;
    if (b.record().number == d.number) break;
  }
  const DebBreakpointRecord& r = b.record();
  char text[400];
  if (d.type == addins::kBrkTypeData) {
    // The bit has to stand alone: 1 gives DataR and 2 gives DataW, while 3, or neither bit, gives
    // DataRW.
    const char* access = (r.access & ~1u) == 0 && (r.access & 1u) ? "DataR"
                         : (r.access & ~2u) == 0 && (r.access & 2u) ? "DataW"
                                                                     : "DataRW";
    // strnlen keeps the read inside the field even if the text fills it without a terminator.
    std::string_view name(r.text, ::strnlen(r.text, sizeof r.text));
    // Of "&main.c\run\total" this leaves total. A name without a scope has no backslash, keeps its
    // "&" here and loses it in the next step.
    if (const size_t at = name.rfind('\\'); at != std::string_view::npos) name.remove_prefix(at + 1);
    // The location is set with its address-of sign; the tool knows the name.
    if (!name.empty() && name.front() == '&') name.remove_prefix(1);
    const std::string n(name);
    if (r.flags & addins::kBrkCompare)
      std::snprintf(text, sizeof text, "OK Dat %s %s %d /%d", n.c_str(), access, static_cast<int>(r.compare),
                    r.pass_count);
    else
      std::snprintf(text, sizeof text, "OK Dat %s %s /%d", n.c_str(), access, r.pass_count);
  } else {
    const std::string location(r.text, ::strnlen(r.text, sizeof r.text));
    std::snprintf(text, sizeof text, "OK Src \"%s\" %d /%d", location.c_str(), r.line, r.pass_count);
  }
  answer_ = text;
  return send_answer();
}

int CParse::ListBreaks() {
  CInterface& api = link_.api();
  std::string list;
  for (const int32_t type : kWalkTypes) {
    int pos = api.GetFirstBreakpoint(type);
    while (pos != 0) {
      CBrkInfo b;
      b.SetType(type);
      if (api.GetNextBreakpoint(&pos, b.Record()) != 0) return kErrDebugger;
      char text[24];
      std::snprintf(text, sizeof text, "0x%X,", handle_of(b.record().number, b.record().type));
      list += text;
    }
  }
  // Each handle was written with a comma after it, so the last one is removed. With no breaks the
  // answer is a bare "OK ", not an error as it is for a change of all breaks.
  if (!list.empty()) list.pop_back();
  answer_ = "OK " + list;
  return send_answer();
}

}  // namespace zipc
