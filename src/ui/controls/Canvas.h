#pragma once
// Canvas: a drawing surface. Its Backdrop picture is drawn unscaled at its top-left corner, then its Paint event
// draws over it. A MouseDown handler that returns true receives the MouseDrag events while the button is held and
// the MouseUp at its release; a press it does not take goes on to the window, as a click on the window itself.
// While the button is held the drag event repeats at the pointer's last position every RepeatMilliseconds, also
// when the pointer stands still, so that what follows the pointer keeps going.
#include <functional>
#include <memory>

#include "ui/window/Control.h"

class Graphics;
class Picture;
class QTimer;
class QWidget;

struct CanvasState {
  std::shared_ptr<Picture> backdrop;  // the same picture, not an equal one
  bool acceptFocus = false;
  bool operator==(const CanvasState&) const = default;
};

class Canvas : public ControlWithState<Canvas, CanvasState> {
 public:
  explicit Canvas(const ControlSite& site);

  const std::shared_ptr<Picture>& Backdrop() const { return Now().backdrop; }
  void SetBackdrop(std::shared_ptr<Picture> picture);
  bool AcceptFocus() const { return Now().acceptFocus; }
  void SetAcceptFocus(bool on);

  // Asks for a repaint (the Paint event runs when the screen is next drawn).
  void Refresh();

  std::function<void(Graphics&)> Paint;
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseDrag;
  std::function<void(int x, int y)> MouseUp;

  static constexpr int RepeatMilliseconds = 16;

  // ---- for the layer's widget ----
  void PaintInto(Graphics& g);
  bool Pressed(int x, int y);
  void Dragged(int x, int y);
  void Released(int x, int y);
  // The held button's repeat: a drag event at the last position, while a taken press lasts.
  void RepeatDrag();
  // Asks for a repaint of a part only.
  void RefreshRect(int x, int y, int width, int height);

 private:
  friend ControlWithState;
  void Show(const CanvasState& was);
  void ShowFocusPolicy();
  // A press the user holds, which a window opened again has not.
  bool Held() const { return tracking_; }
  void Hold(bool tracking) { tracking_ = tracking; }

  bool tracking_ = false;  // the last press was taken: drags and the release follow
  int lastX_ = 0;
  int lastY_ = 0;
  QTimer* repeat_ = nullptr;
};
