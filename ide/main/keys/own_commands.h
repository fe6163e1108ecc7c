// The main program's own assignable commands, group by group: a group's
// ids are its first id and then every second number, the odd id of each
// pair being its English text.
#pragma once

#include <cstdint>

namespace hq {

inline constexpr int kGroupFile = 0, kGroupEdit = 1, kGroupView = 2, kGroupProject = 3, kGroupSetup = 4,
                     kGroupWindow = 5, kGroupHelp = 6;

// Where the key-definition dialog lists a command (the low seven bits) and
// whether it is a Japanese/English pair.
inline constexpr int kListNever = 0, kListAlways = 1, kListHidden = 2, kListMask = 0x7F, kPairFlag = 0x80;

struct OwnGroup {
  int group;
  int first_id;
  int capacity;  // before the modules add theirs
};
inline constexpr OwnGroup kOwnGroups[] = {
    {kGroupFile, 33000, 14},    {kGroupEdit, 33100, 34},   {kGroupView, 33200, 9}, {kGroupProject, 33300, 25},
    {kGroupSetup, 33400, 38},   {kGroupWindow, 33500, 10}, {kGroupHelp, 33600, 4},
};

struct OwnCommand {
  int group;
  const char* name;
  int flags;
};

// The 134 rows in the order the catalogue takes them; ids follow from the
// position within the group.
extern const OwnCommand kOwnCommands[];
extern const int kOwnCommandCount;

// The id of a row of kOwnCommands.
int own_command_id(int index);

}  // namespace hq
