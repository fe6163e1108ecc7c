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
