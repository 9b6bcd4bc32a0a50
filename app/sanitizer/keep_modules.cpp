// Linked into the game in sanitizer builds only. Shared libraries stay loaded until the process
// ends, so the leak check at exit can name the system library a leak was made in, and the
// suppressions (tests/lsan.supp) can match it. Once unloaded, every frame of such a leak reads
// "<unknown module>", which nothing can tell from a leak of the game's own.
extern "C" int dlclose(void*) { return 0; }
