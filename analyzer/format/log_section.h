// The "#log" section of an analysis database: the statements of every
// function the source defines, one group per function, each statement an
// entry of 24 bytes that says what it is, how deep it is nested, where it
// lies in which file of the section's file table and the byte offsets of
// its first and last characters. The log step writes it, the flow chart
// reads it; every size and count is checked against the section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analyzer/format/db_walk.h"

namespace ana {

// The entry kinds the log step writes, chosen for how the flow chart
// draws them: the small entries (declarations, labels) below 2, a plain
// statement framed, a condition or loop head bracketed with its body one
// level deeper, the end of a block closed with a circle.
struct LogKind {
  uint8_t value;
  const char* what;
};
inline constexpr uint8_t kLogDeclaration = 0;  // small: the text and a connector
inline constexpr uint8_t kLogLabel = 1;        // small: the text and a connector
inline constexpr uint8_t kLogJump = 2;         // break, continue, goto: the text and a connector
inline constexpr uint8_t kLogReturn = 3;       // the text and a connector
inline constexpr uint8_t kLogStatement = 4;    // framed, with a connector
inline constexpr uint8_t kLogCase = 5;         // a case or default label: framed
inline constexpr uint8_t kLogHead = 5;         // a function's head at its definition line: framed
inline constexpr uint8_t kLogElse = 6;         // bracketed at the level of its if, its body one deeper
inline constexpr uint8_t kLogCondition = 7;    // if, while, for, do, switch: bracketed with a connector
inline constexpr uint8_t kLogBlockEnd = 255;   // at the level of its head, drawn as an end circle
inline constexpr LogKind kLogKinds[] = {
    {kLogDeclaration, "declaration"}, {kLogLabel, "label"},       {kLogJump, "jump"},
    {kLogReturn, "return"},           {kLogStatement, "statement"}, {kLogCase, "case label or function head"},
    {kLogElse, "else"},               {kLogCondition, "condition"}, {kLogBlockEnd, "end of block"},
};

inline constexpr uint8_t kLogFlagHideA = 0x01;
inline constexpr uint8_t kLogFlagHideB = 0x02;
inline constexpr uint8_t kLogFlagExtraHigh = 0x04;
inline constexpr uint8_t kLogFlagContinued = 0x10;
inline constexpr uint8_t kLogFlagCall = 0x40;
inline constexpr uint8_t kLogFlagNoFrame = 0x80;

inline constexpr size_t kLogEntrySize = 24;
inline constexpr size_t kLogHeaderSize = 16;
inline constexpr size_t kLogGroupHeaderSize = 16;

struct LogEntry {
  uint8_t kind = kLogStatement;
  uint8_t level = 0;
  uint8_t includeDepth = 0;
  uint32_t file = 0;  // the log file number of the file table
  uint32_t line = 0;  // 0: no source text
  uint16_t extra = 0;
  uint8_t flags = 0;
  uint32_t first = 0, last = 0;  // byte offsets in the source
};

struct LogFile {
  uint32_t number = 0;
  std::string name;
};

struct LogGroup {
  std::vector<LogEntry> entries;
};

struct LogSection {
  std::vector<LogFile> files;
  std::vector<LogGroup> groups;
};

// The whole section record, header included.
std::vector<uint8_t> WriteLogSection(const LogSection& log);

struct LogReadFault {
  bool ok = true;
  size_t at = 0;
  std::string what;
};
// Reads what lies within the section; a table, group or entry that runs
// past its end stops the read there with the fault (what was read before
// is kept).
LogReadFault ReadLogFiles(Bytes section, std::vector<LogFile>& files, size_t* lineBlock);
LogReadFault ReadLogGroups(Bytes section, size_t lineBlock, std::vector<LogGroup>& groups);
LogReadFault ReadLogSection(Bytes section, LogSection& log);

}  // namespace ana
