struct m1 { void v; int a; }; /* ERROR 4127: member declaration: void type specified: `v' */
struct m2 { int f(void); int a; }; /* ERROR 4084: function `f' cannot be struct/union member */
struct m3 { struct nothere x; int a; }; /* ERROR 4220: invalid data member: `x' */
struct m4 { int a; int z[]; }; /* WARNING 1270: size of member `z' is zero */
struct m5 { __far int x; __io int y; __near int n; __direct int d; int __far *p; }; /* WARNING 1362: __far operates struct or union member */ /* WARNING 1255: __io operates struct or union member */ /* WARNING 1363: __near operates struct or union member */ /* WARNING 1368: __direct operates struct or union member */ /* WARNING(xc) 1364: __far is specified */ /* WARNING(xc) 1364: __far is specified */ /* WARNING(xc) 1258: __io is specified */ /* WARNING(xc) 1365: __near is specified */ /* WARNING(xc) 1366: __direct is specified */
struct m6 { int : 3; }; /* WARNING(xc) 1266: no struct members have name */
union m7 { int : 3; }; /* WARNING(xc) 1267: no union members have name */
