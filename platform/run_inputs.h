// The files a run reads, known by device and inode, so that no output of
// the run is written over one of them whatever name reaches it (./name, a
// link, another spelling): an option typo must never destroy a source.
#pragma once

#include <optional>
#include <string>

namespace plat {

// Records the file the path names now; false when it cannot be examined
// (nothing is recorded then).
bool note_input(const std::string& path);

// Records a file already open, by the identity its descriptor gave
// (plat::InputFile), so no second look at the name can find another file.
void note_input_identity(const std::string& path, unsigned long device, unsigned long inode);

// The name an input was recorded under when path names the same file, else
// nullopt (also when path names nothing yet).
std::optional<std::string> input_at(const std::string& path);

// True when both paths name one file: the same name, or the same device
// and inode when both exist.
bool same_file(const std::string& a, const std::string& b);

// Forgets the one input of that identity (a file a long-lived process no
// longer reads).
void forget_input_identity(unsigned long device, unsigned long inode);

// Forgets every input (a process that runs more than once).
void forget_inputs();

}  // namespace plat
