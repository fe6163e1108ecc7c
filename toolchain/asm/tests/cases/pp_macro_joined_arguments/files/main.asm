#define F(x) x
 A defined(\
X)
 B __LINE__
 C F("a\
b")
 D __LINE__
 E F(/* a \
 b */ 1)
 G __LINE__
#define C 'a\
b'
 L3 C C
 L4 F('c\
d') __LINE__
 L6 __LINE__
#line 20 "ab\\
cd"
 L20 __FILE__
#set F 7
 L23 F
