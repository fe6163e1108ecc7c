 A1 \
 A2
// c3 \
 c4

#undef A B \
 x7
#undef A B
 B9
   
#
 B12
