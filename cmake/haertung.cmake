# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening as Debian builds its packages (dpkg-buildflags with hardening=+all): fortified
# C library calls, stack protector, format checks, and a symbol table made read-only after
# start-up (full RELRO with BIND_NOW). The sanitizers bring checks of their own and replace
# the C library's calls, so their builds go without it.
if(TURMELO_SANITIZE OR TURMELO_TSAN)
  set(haertung_vorgabe OFF)
else()
  set(haertung_vorgabe ON)
endif()
option(TURMELO_HAERTUNG "Build with Debian's hardening flags" ${haertung_vorgabe})

if(TURMELO_HAERTUNG)
  # The fortified calls need the optimiser; a debug build without it would only be warned.
  target_compile_options(turmelo_optionen INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
    -fstack-protector-strong -Wformat -Werror=format-security)
  target_link_options(turmelo_optionen INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
