// Libraries that are not built for the thread sanitizer, whose own locks it cannot see; one list
// for every test program that links the test support.
//  - SDL guards its shared pixel formats with spin locks, so a surface freed on a worker looks
//    like a race.
//  - cpp-httplib builds tables lazily; the first use by two handler threads at once looks like a
//    race, since the guard's ordering is invisible.
//  - Cairo's pattern pools (the backend's drawing) synchronise out of the checker's sight.
//  - The C library guards its time zone with a lock of its own; libzip's time stamps reach it
//    from every thread that packs a bundle (the backend program has its own list).
// The sanitizer looks this hook up by its reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __tsan_default_suppressions() {
    return "race:libSDL2-2.0.so\n"
           "race:libcpp-httplib.so\n"
           "called_from_lib:libcairo.so.2\n"
           "race:tzset_internal\n";
}
