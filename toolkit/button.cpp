// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

#include "toolkit/form.h"

namespace {

void ChainTabOrder(const TComponent& Form) {
  std::vector<TButton*> Buttons;
  for (int I = 0; I < Form.ComponentCount(); ++I)
    if (auto* B = dynamic_cast<TButton*>(Form.Components(I))) Buttons.push_back(B);
  std::stable_sort(Buttons.begin(), Buttons.end(),
                   [](TButton* A, TButton* B) { return A->TabOrder < B->TabOrder; });
  for (std::size_t I = 1; I < Buttons.size(); ++I)
    QWidget::setTabOrder(Buttons[I - 1]->Widget(), Buttons[I]->Widget());
}

}  // namespace

TButton::TButton(TForm* AOwner)
    : TControl(AOwner, new QPushButton, 75, 25),
      Caption("",
              [this] {
                static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(Caption));
              }),
      TabOrder(0, [this] { ChainTabOrder(*Owner()); }) {
  QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] {
    if (OnClick) OnClick(this);
  });
}

void TButton::Click() {
  static_cast<QPushButton*>(Widget())->click();
}
