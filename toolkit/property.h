// SPDX-License-Identifier: GPL-3.0-or-later
// A value field of a component that tells its component when it is assigned a new value,
// so that assignments such as Shape->Left = 40 move the control on the screen at once.
#pragma once

#include <functional>
#include <ostream>
#include <utility>

template <class T>
class TProperty {
 public:
  using TChange = std::function<void()>;

  TProperty(T Value, TChange Changed) : value_(std::move(Value)), changed_(std::move(Changed)) {}
  explicit TProperty(T Value = T{}) : value_(std::move(Value)) {}
  TProperty(const TProperty&) = delete;

  // Assigning one property to another copies the value, never the change callback.
  TProperty& operator=(const TProperty& Other) { return *this = Other.value_; }
  TProperty& operator=(T Value) {
    if (!(Value == value_)) {
      value_ = std::move(Value);
      if (changed_) changed_();
    }
    return *this;
  }

  operator const T&() const { return value_; }
  const T& operator()() const { return value_; }

  // Records a value the screen already shows (e.g. a size the user dragged), without
  // calling back into the component.
  void Store(T Value) { value_ = std::move(Value); }

  friend bool operator==(const TProperty& A, const T& B) { return A.value_ == B; }
  friend std::ostream& operator<<(std::ostream& Out, const TProperty& P) { return Out << P.value_; }

 private:
  T value_;
  TChange changed_;
};
