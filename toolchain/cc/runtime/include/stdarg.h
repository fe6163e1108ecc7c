/* Variable arguments.
   A variadic function receives all its arguments on the stack, the
   first at the lowest address, each taking its size rounded up to an
   even number of bytes.  `&...` is the address of the first unnamed
   argument. */
#ifndef _STDARG_H
#define _STDARG_H

#ifndef _VA_LIST
#define _VA_LIST
typedef char *va_list;
#endif

#define __va_step(type) ((sizeof(type) + 1u) & ~1u)
#define va_start(ap, last) ((void)((ap) = (va_list)&...))
#define va_arg(ap, type) (*(type *)((ap) += __va_step(type), (ap) - __va_step(type)))
#define va_end(ap) ((void)0)
#define va_copy(dest, src) ((void)((dest) = (src)))
#define __va_copy(dest, src) va_copy(dest, src)

#endif
