// What the two ways of starting a child share when the child is to lead a
// process group of its own (plat::SpawnOptions::own_group, plat::
// SpawnRequest::kOwnGroup): it starts as from a shell, and while it runs
// the interrupt signals this program catches are passed on to its group.
#pragma once

#include <spawn.h>
#include <sys/types.h>

namespace plat {

// Adds to the start's actions and attributes: a new group led by the
// child, the interrupt signals, SIGPIPE and SIGXFSZ at their default
// actions and none blocked, standard input /dev/null (a background group
// that read the terminal would be stopped). 0, or the error of the call
// that failed.
int set_own_group(posix_spawn_file_actions_t* actions, posix_spawnattr_t* attributes);

// After the start: the caught signals go to the child's group from now on,
// and one caught before the start goes there at once.
void forward_signals_to(pid_t child);

// After the child's end: nothing goes there any more.
void stop_forwarding(pid_t child);

// What is left of the group a child led once the child has ended and
// was waited for (a program it started in the background, which ignores
// the interrupt as a shell's background jobs do): SIGTERM, then SIGKILL
// when some of it is still there after grace_ms. Returns at once when
// nothing is left; true when nothing is left at the end.
bool end_group_rest(pid_t group, int grace_ms = 500);

}  // namespace plat
