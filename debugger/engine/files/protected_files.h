// The files a save must never replace while the session reads them: the
// loaded load module and every procedure file still running. They are
// compared by device and inode, so no other spelling of a name, nor a
// link, reaches them.
#pragma once

// A procedure file begins and ends running; the host keeps them nested.
void protected_batch_push(const char* path);
void protected_batch_pop();

// 0 when the path may be written; else error 515 with the path pushed
// and its result.
int output_path_check(const char* path);
