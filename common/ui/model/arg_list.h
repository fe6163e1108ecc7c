// The command-line argument list that a program and the modules it loads
// share: file arguments in the order they were given or dropped, each with
// its kind. One list per process, kept in this library.
#pragma once

#include <string>

struct DebArgNode {
  std::string path;
  int kind = 0;
  DebArgNode* next = nullptr;
};

// A new node at the end of the list, with an empty path and kind 0 for the
// caller to set.
DebArgNode* DebArgListNewNode();
// The path of the n-th node of a kind (counted from 0) into out: 1, or 0
// when there are not that many.
int DebArgListGetNth(int n, int kind, std::string* out);
// The first node, null when the list is empty; walk on by next.
const DebArgNode* DebArgListFirst();
// Releases every node and leaves the list empty.
void DebArgListFree();
