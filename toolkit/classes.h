// SPDX-License-Identifier: GPL-3.0-or-later
// The root classes, small value types and the event signatures shared by all components.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left and Top are inside the rectangle, Right and Bottom just outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle };

// Which modifier keys and mouse buttons are held.
class TShiftState {
 public:
  TShiftState() = default;
  TShiftState& operator<<(TShiftStateItem Item) {
    bits_ |= Bit(Item);
    return *this;
  }
  bool Contains(TShiftStateItem Item) const { return (bits_ & Bit(Item)) != 0; }
  bool Empty() const { return bits_ == 0; }
  friend bool operator==(const TShiftState&, const TShiftState&) = default;

 private:
  static std::uint8_t Bit(TShiftStateItem Item) { return static_cast<std::uint8_t>(1u << Item); }
  std::uint8_t bits_ = 0;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A component belongs to its owner, which destroys it; a destroyed component leaves its
// owner's list at once, so scans over Components() never meet a dead one.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  std::string Name;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int Index) const { return components_.at(Index); }

 protected:
  // Destroys the owned components, newest first. Forms call it before they take down their
  // window, since the controls live inside it.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
