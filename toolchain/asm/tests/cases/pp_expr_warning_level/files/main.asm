#set A 1, 2
#ifdef A B
 taken
#endif
#set C 5/0
 values A C
