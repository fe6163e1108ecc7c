/* Ends with main's return value, 42, as the program's status. */
int main(void) { return 42; }
