// A window closed and opened again in place (Window::Renew): what it keeps of its build, and how it is put back.
#include "ui/Window.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <stdexcept>

#include "ui/EventBoundary.h"
#include "ui/qt/WindowFrame.h"

void Window::KeepBuilt() {
  builtTitle_ = Title();
  builtWidth_ = width_;
  builtHeight_ = height_;
  builtControls_.clear();
  builtControls_.reserve(controls_.size());
  for (const auto& control : controls_) builtControls_.push_back(control->Snapshot());
}

::Control& Window::NextBuilt(const std::string& name, int index) {
  if (*rebound_ >= controls_.size() || controls_[*rebound_]->Name() != name || controls_[*rebound_]->Index() != index)
    throw std::logic_error("window " + name_ + " renewed creates " + name + " where it built another control");
  return *controls_[(*rebound_)++];
}

// A new window has no focus until it is activated, and then the first control that takes the Tab key has it.
void Window::FocusAsBuilt() {
  if (QWidget* focused = window_->focusWidget()) focused->clearFocus();
  if (!window_->isActiveWindow()) return;
  const Qt::FocusPolicy takesTab =
      QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
  for (QWidget* next = window_->nextInFocusChain(); next && next != window_; next = next->nextInFocusChain())
    if ((next->focusPolicy() & takesTab) == takesTab && next->isVisibleTo(window_) && next->isEnabled()) {
      // As the activation gives it: a field keeps its caret and selection, and no GotFocus follows.
      next->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
}

bool Window::Renew() {
  if (closed_ || !built_) return false;
  if (Dispatch(name_ + ".CancelClose", [&] { return Event_CancelClose(false); })) return false;
  for (auto& control : controls_) control->WindowClosing();
  Dispatch(name_ + ".Close", [this] { Event_Close(); });
  // The title as built, then as Open gives it: only the last is told to the window system.
  struct HeldTitle {
    Window& window;
    explicit HeldTitle(Window& w) : window(w) { window.heldTitle_ = window.Title(); }
    ~HeldTitle() {
      const std::string title = *window.heldTitle_;
      window.heldTitle_.reset();
      window.SetTitle(title);
    }
  } heldTitle{*this};
  {
    struct Quiet {
      Window& window;
      ~Quiet() {
        window.renewing_ = false;
        window.rebound_.reset();
      }
    } quiet{*this};
    renewing_ = true;
    for (const auto& restore : builtControls_) restore();
    FocusAsBuilt();
    SetTitle(builtTitle_);
    if (width_ != builtWidth_ || height_ != builtHeight_) {
      width_ = builtWidth_;
      height_ = builtHeight_;
      ApplySize();
    }
    BeginAgain();
    rebound_ = 0;
    CreateControls();
    if (*rebound_ != controls_.size())
      throw std::logic_error("window " + name_ + " renewed creates fewer controls than it built");
  }
  // Open runs as in a build, before the window counts as built: what it places is placed as by the design.
  built_ = false;
  placedByCode_ = false;
  ApplyPlacement();
  for (auto& control : controls_) control->FireOpen();
  Event_Open();
  built_ = true;
  return true;
}
