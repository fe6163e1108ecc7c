void __interrupt h1(void); /* WARNING(xc) 1256: __interrupt is specified */
void __subinterrupt h2(void); /* WARNING(xc) 1257: __subinterrupt is specified */
void __nosavereg h3(void); /* WARNING(xc) 1381: __nosavereg is specified */
int __io io; /* WARNING(xc) 1258: __io is specified */
int __direct direct; /* WARNING(xc) 1366: __direct is specified */
int __far far; /* WARNING(xc) 1364: __far is specified */
int __near near; /* WARNING(xc) 1365: __near is specified */
int * restrict rp; /* WARNING(xc) 1390: restrict is specified */
