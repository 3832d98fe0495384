// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Zugliste": the moves of the game so far, one a line, shown beside the game.
#pragma once

#include <string>

#include "game/verlauf.h"
#include "toolkit/form.h"
#include "toolkit/listbox.h"

class TF_Zugliste : public TForm {
 public:
  explicit TF_Zugliste(TComponent* AOwner);

  TListBox* LB_Zuege;

  // Shows the moves of the record; called after every change of it.
  void Zeige(const TVerlauf& Verlauf);
};

// Move i (0-based) as the list shows it: number, player's colour, column and level.
std::string Zugzeile(const TVerlauf& Verlauf, std::size_t i);
