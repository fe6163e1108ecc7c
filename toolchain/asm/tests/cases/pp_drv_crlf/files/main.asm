 A1

// c3
 B4 \
 C5
#undef A B
 D7
#define V 1 \
 + 2
 V
#undef A B