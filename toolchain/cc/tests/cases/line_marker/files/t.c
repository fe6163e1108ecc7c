/*
 * Line markers set the file and line that later diagnostics report.
 */
# 25 "a.c"
int x = 09;
# 3 "b.c" 1 2
int y;
#pragma
