/* A float scaled and truncated: 1.5 * 4 is 6. */
int main(void) {
  float f = 1.5f;
  return (int)(f * 4.0f) != 6;
}
