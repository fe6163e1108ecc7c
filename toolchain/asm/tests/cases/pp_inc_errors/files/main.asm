#include ""
#include
#include <>
#include "sub/"
#include "nofile.inc"
#include <main.asm>
#include "q.inc
#include <r.inc
 E9
