// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program that talks to libpulse (or libspeechd) under ThreadSanitizer.

// libpulse is not built with ThreadSanitizer: it sees libpulse's memcpy and mutex calls through
// its interceptors but not libpulse's own atomics, with which libpulse hands packet buffers
// between connections' threads (lock-free free lists) and creates its static mutexes on first
// use. These reports are about libpulse's insides, never about our code: a packet recycled
// from one connection's thread to another's is read into by the socket read of each.
// libspeechd (not built with it either) ends its event thread in spd_close with
// pthread_cancel and then destroys the mutex and condition that thread waited on; the
// cancellation's hand-over is invisible to ThreadSanitizer.
extern "C" const char* __tsan_default_suppressions() {
  return "race:pa_packet_new_data\n"
         "race:pa_iochannel_read_with_ancil_data\n"
         "race:pa_srbchannel_read\n"
         "race:pa_mutex_lock\n"
         "race:spd_close\n";
}
