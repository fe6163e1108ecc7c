 A1

#define V 2
 A4 V
