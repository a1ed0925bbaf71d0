// Linked into every test program that draws in its own process. Under
// LeakSanitizer: fontconfig keeps the patterns of the fonts that pango
// looked up to the end of the process, where nothing points to them any
// more; they are no leak of the drawing.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
