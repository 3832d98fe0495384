// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk, as far as a test without special rights can make one.
#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers this process's file size limit for as long as it lives. Past the limit a write
// fails with EFBIG, as a write to a full disk fails with ENOSPC, instead of raising the
// signal that would end the process.
class TGroessengrenze {
 public:
  explicit TGroessengrenze(rlim_t Bytes) {
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Neu = alt_;
    Neu.rlim_cur = Bytes;
    ::setrlimit(RLIMIT_FSIZE, &Neu);
  }
  ~TGroessengrenze() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, signal_);
  }
  TGroessengrenze(const TGroessengrenze&) = delete;
  TGroessengrenze& operator=(const TGroessengrenze&) = delete;

 private:
  rlimit alt_{};
  void (*signal_)(int) = nullptr;
};
