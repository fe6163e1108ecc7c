// The files a save must never replace while the session reads them: the
// loaded load module and every procedure file still running. The core
// keeps them (and the run's other inputs are the platform's), compared by
// device and inode, so no other spelling of a name, nor a link, reaches
// them.
#pragma once

// 0 when the path may be written; else error 515 with the path ("Is an
// input of the run" its reason) pushed and its result.
int output_path_check(const char* path);
