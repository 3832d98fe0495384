// SPDX-License-Identifier: GPL-3.0-or-later
// Helper threads for the search. They start when a search first asks for them and then stay,
// parked until the next search hands out work; the program's end stops and joins them.
#pragma once

#include <concepts>

namespace helfer {
// Runs Aufgabe(Daten, i) for every i in [0, Anzahl); Verteile below wraps it for a callable.
void VerteileAufgaben(int Threads, int Anzahl, void (*Aufgabe)(const void* Daten, int i),
                      const void* Daten);
}  // namespace helfer

// Runs Aufgabe(i) for every i in [0, Anzahl), on the calling thread and on up to Threads - 1
// helpers, each task once; returns when all are done. A call made while another is under way
// runs every task on its own thread. Tasks run at the same time on several threads, so the
// callable is called as const; whatever it writes through references must differ by task.
template <class F>
requires std::invocable<const F&, int>
void Verteile(int Threads, int Anzahl, const F& Aufgabe) {
  helfer::VerteileAufgaben(
      Threads, Anzahl, [](const void* Daten, int i) { (*static_cast<const F*>(Daten))(i); },
      &Aufgabe);
}

// The number of threads the processor runs at once, at least 1.
int AlleKerne();
