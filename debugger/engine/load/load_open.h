// Opening the file of a load or a save: the kind's extension added to a
// name without one; a load's file must be a readable regular file.
#pragma once

#include <cstdio>
#include <string>

#include "platform/output_file.h"

inline constexpr unsigned kLoadCannotRead = 513, kLoadCannotClose = 514, kLoadCannotOpen = 515,
                          kLoadCannotWrite = 516, kLoadAliasLoad = 518, kLoadAliasSave = 519,
                          kLoadFileFormat = 520;

std::string load_path_with_ext(const char* path, const char* ext);
// The open file, or null with error 515 (the path its text) pushed.
std::FILE* load_open_read(const std::string& path, const char* mode);
// The work file of a save, renamed over the path only when finished;
// false with error 515 pushed, the path its text and why it was refused
// its reason. No save may name one of the session's inputs.
bool save_open(plat::OutputFile& out, const std::string& path, const char* mode);
// The end of a save that came to r (0: the file is whole): the file takes
// its name, or goes. One that cannot take its name pushes close_error,
// unless a stop came first (the older file stays): that says nothing more
// and gives -1. r otherwise.
int save_close(plat::OutputFile& out, int r, unsigned close_error = kLoadCannotClose);
// The same for a save already closed, which only takes its name.
int save_name(plat::OutputFile& out, unsigned close_error = kLoadCannotClose);
