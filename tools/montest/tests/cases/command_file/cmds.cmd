# identify first
F4, 00
  # a comment after blanks
F7,0 0,	2,0,0
zz,1

F2, 00
