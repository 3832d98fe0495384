// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Analyse": the sixteen rods where the board picture has them, each with its
// value for the player to move, proven or estimated, updated while the work goes on.
#pragma once

#include <array>
#include <string>

#include "game/brett.h"
#include "mainwindow/analysearbeit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

class TF_Analyse : public TForm {
 public:
  explicit TF_Analyse(TComponent* AOwner);

  TLabel* L_Kopf;
  TLabel* L_Stand;
  // One per rod, by column number.
  std::array<TLabel*, Saeulen> L_Saeulen{};
  TTimer* Ti_Analyse;

  // Starts over on a new position; the same position again changes nothing.
  void Analysiere(const TBrett& B);
  // Stops the work, as a closed window or an ended program wants.
  void Stoppe();
  // The work is done: every value shown is all the window will find.
  bool Fertig() const { return fertig_; }

 private:
  void Zeige();

  TAnalysearbeit arbeit_;
  TBrett brett_{};
  bool hatBrett_ = false;
  bool fertig_ = true;
};

// The text of a rod's field: which rod, its value and a sign beside the colour.
std::string Saeulentext(int Saeule, const TSaeulenwert& W);
