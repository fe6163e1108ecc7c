// Variables a program hands to every child it starts without changing its
// own environment. A program with threads must never call setenv: every
// getenv of another thread (the debugger's, the window system's) may read
// the block while it moves. The variables are kept here instead, and the
// starts of platform/spawn build each child's environment from this
// process's with these names replacing or adding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Sets a variable for the children started from now on; names compare
// exactly, as the system compares them. False for a name the system
// cannot hold (empty, or with '=' or a NUL in it), which changes nothing.
bool set_child_variable(std::string_view name, std::string_view value);
// Takes the variable out of the children's environment, even when this
// process has it; false for a name the system cannot hold.
bool remove_child_variable(std::string_view name);
// The overlay's value of name, or nullopt when the overlay has none (or
// removes it).
std::optional<std::string> child_variable(std::string_view name);
// What a child started now finds for name: the overlay's value, else this
// process's unless the overlay removes it, else nullopt.
std::optional<std::string> child_env(std::string_view name);
// Forgets every variable of the overlay.
void clear_child_variables();

// A child's environment block: this process's variables, those of the
// overlay replacing the ones of the same name (or leaving them out when it
// removes them), the rest of the overlay added in the order it was set.
class ChildEnvironment {
 public:
  ChildEnvironment();
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;
  // NUL-ended "NAME=value" texts with a null at the end, for posix_spawn.
  char** block() { return pointers_.data(); }
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

}  // namespace plat
