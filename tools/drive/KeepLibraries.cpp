// The graphics driver keeps a few blocks in its own globals. Were it unloaded, the leak checker would report them.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
