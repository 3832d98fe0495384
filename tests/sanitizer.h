// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the tests run under a sanitizer. The address sanitizer holds freed memory back, so
// resident memory says little, and it checks for leaks once the program has ended, which
// makes that end later; the thread sanitizer slows every search many times.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnterAdressSanitizer = true;
#else
inline constexpr bool UnterAdressSanitizer = false;
#endif

#if defined(__SANITIZE_THREAD__)
inline constexpr bool UnterThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool UnterThreadSanitizer = true;
#else
inline constexpr bool UnterThreadSanitizer = false;
#endif
#else
inline constexpr bool UnterThreadSanitizer = false;
#endif
