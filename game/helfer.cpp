// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/helfer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using TAufgabe = void (*)(const void*, int);

class TMannschaft {
 public:
  ~TMannschaft() {
    {
      std::lock_guard<std::mutex> Sperre(m_);
      Schluss_ = true;
    }
    Weck_.notify_all();
    for (std::thread& t : Helfer_) t.join();
  }

  void Verteile(int Threads, int Anzahl, TAufgabe Aufgabe, const void* Daten) {
    // A search already using the helpers, or none that the system lets start: every task
    // runs here.
    std::unique_lock<std::mutex> Allein(Belegt_, std::try_to_lock);
    const int Helfer = Allein.owns_lock() ? std::min(Threads, Anzahl) - 1 : 0;
    const int Bereit = Helfer > 0 ? Stelle(Helfer) : 0;
    if (Bereit == 0) {
      for (int i = 0; i < Anzahl; ++i) Aufgabe(Daten, i);
      return;
    }
    {
      std::lock_guard<std::mutex> Sperre(m_);
      Aufgabe_ = Aufgabe;
      Daten_ = Daten;
      Anzahl_ = Anzahl;
      Zugelassen_ = Bereit;
      Offen_ = true;
      Naechste_.store(0, std::memory_order_relaxed);
      ++Runde_;
    }
    Weck_.notify_all();
    Arbeite(Aufgabe, Daten, Anzahl);
    // Helpers that wake only now stay out; the caller waits for those already at work.
    std::unique_lock<std::mutex> Sperre(m_);
    Offen_ = false;
    Fertig_.wait(Sperre, [this] { return Aktiv_ == 0; });
  }

 private:
  // Starts helpers until there are n, as far as the system lets it; only the first search
  // that asks for them pays. Returns how many of the n there are.
  int Stelle(int n) {
    try {
      while (static_cast<int>(Helfer_.size()) < n) {
        const int Nummer = static_cast<int>(Helfer_.size());
        Helfer_.emplace_back([this, Nummer] { Schleife(Nummer); });
      }
    } catch (const std::system_error&) {
      // Fewer helpers, the same results.
    }
    return std::min(n, static_cast<int>(Helfer_.size()));
  }

  void Arbeite(TAufgabe Aufgabe, const void* Daten, int Anzahl) {
    for (int i; (i = Naechste_.fetch_add(1, std::memory_order_relaxed)) < Anzahl;)
      Aufgabe(Daten, i);
  }

  void Schleife(int Nummer) {
    std::uint64_t Gesehen = 0;
    std::unique_lock<std::mutex> Sperre(m_);
    for (;;) {
      Weck_.wait(Sperre, [&] { return Schluss_ || Runde_ != Gesehen; });
      if (Schluss_) return;
      Gesehen = Runde_;
      if (!Offen_ || Nummer >= Zugelassen_) continue;
      ++Aktiv_;
      const TAufgabe Aufgabe = Aufgabe_;
      const void* const Daten = Daten_;
      const int Anzahl = Anzahl_;
      Sperre.unlock();
      Arbeite(Aufgabe, Daten, Anzahl);
      Sperre.lock();
      if (--Aktiv_ == 0) Fertig_.notify_one();
    }
  }

  std::mutex Belegt_;  // held by the one search that uses the helpers
  std::vector<std::thread> Helfer_;

  std::mutex m_;  // guards what follows, up to Naechste_
  std::condition_variable Weck_;
  std::condition_variable Fertig_;
  bool Schluss_ = false;
  std::uint64_t Runde_ = 0;
  bool Offen_ = false;  // helpers may still join the current round
  int Zugelassen_ = 0;  // helpers with a smaller number may join
  int Aktiv_ = 0;
  TAufgabe Aufgabe_ = nullptr;
  const void* Daten_ = nullptr;
  int Anzahl_ = 0;
  std::atomic<int> Naechste_{0};  // the next task to take
};

TMannschaft& Mannschaft() {
  static TMannschaft M;
  return M;
}

}  // namespace

void helfer::VerteileAufgaben(int Threads, int Anzahl, TAufgabe Aufgabe, const void* Daten) {
  if (Threads > 1 && Anzahl > 1) return Mannschaft().Verteile(Threads, Anzahl, Aufgabe, Daten);
  for (int i = 0; i < Anzahl; ++i) Aufgabe(Daten, i);
}

int AlleKerne() {
  static const int Kerne = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  return Kerne;
}
