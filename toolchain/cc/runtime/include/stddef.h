/* Common definitions. */
#ifndef _STDDEF_H
#define _STDDEF_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif
#ifndef _PTRDIFF_T
#define _PTRDIFF_T
typedef int ptrdiff_t;
#endif
#ifndef _WCHAR_T
#define _WCHAR_T
typedef unsigned short wchar_t;
#endif

#ifndef NULL
#define NULL ((void *)0)
#endif

/* Takes the member's address in an imagined object at address 0, so that address is itself the
   offset in bytes. */
#define offsetof(type, member) ((size_t)(char *)&((type *)0)->member)

#endif
