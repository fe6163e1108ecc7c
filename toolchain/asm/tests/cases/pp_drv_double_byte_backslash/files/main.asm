 X1•\
#undef A B
 X3••\
 Y4
#undef A B
