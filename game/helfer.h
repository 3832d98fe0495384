// Helper threads for the search. They start when a search first asks for them and then stay,
// parked until the next search hands out work; the program's end stops and joins them.
#pragma once

// Runs Aufgabe(Daten, i) for every i in [0, Anzahl), on the calling thread and on up to
// Threads - 1 helpers, each task once; returns when all are done. A call made while another
// is under way runs every task on its own thread.
void Verteile(int Threads, int Anzahl, void (*Aufgabe)(void* Daten, int i), void* Daten);

// The number of threads the processor runs at once, at least 1.
int AlleKerne();
