// Sanitizer builds: libraries that keep process-wide state until exit, which LeakSanitizer would
// report at every test's end. fontconfig keeps its configuration; D-Bus (video start-up) its
// connection.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
