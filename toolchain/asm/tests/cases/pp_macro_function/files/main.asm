// Object and function macros: rescanning, # and ##, argument lists.
#define ONE 1
#define TWO ONE##+##ONE
#define F(x) [x]
#define G (x) [x]
#define S(x) # x
#define J(a,b) a##b
#define N(x) 1x x #y x
 TWO F (2) G
 F(ONE) S(ONE) S(a   b) J(x,y) J(ONE,2)
 F((1,2)) F(f(a,b))
 N(5)
 J(1,2,3) J(1) F()
 F(1, ) ok
 F( 1
 F 2 F(3)
#define D(a,a) a
 D(4)
#define E(a b) a
#define H(a, b
#define 7 x
 E(1) H(1)
#define Z() zz
#define T x /* kept as a blank */
 Z() Z( ) Z(1) T.
