/* __builtin_trace: a trace point. At run time it only counts the calls
   (stopping at the largest count), which a debugger can watch or break
   on; it changes nothing else. */
unsigned long __builtin_trace_calls;

void __builtin_trace(void)
{
    if (__builtin_trace_calls != 0xFFFFFFFFUL)
        ++__builtin_trace_calls;
}
