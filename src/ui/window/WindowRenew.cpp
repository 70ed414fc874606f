// A window closed and opened again in place (Window::Renew): what it keeps of its build, and how it is put back.
#include "ui/window/Window.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <stdexcept>

#include "ui/window/EventBoundary.h"
#include "ui/window/qt/WindowFrame.h"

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

// What Renew holds back from the widgets, from the put-back through the Open events: the enabled states, the focus and
// the title (as built, then as Open gives it: only the last is told to the window system); held to the end, however
// Renew ends. An event loop that runs meanwhile (a dialog an Open event shows) shows the window as its states are.
struct Window::Hold {
  explicit Hold(Window& window) : window(window) {
    window.hold_ = this;
    window.heldTitle_ = window.Title();
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
      const auto apply = [&window] { window.ApplyHeldEnabled(); };
      awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, window.window_, apply);
      aboutToBlock = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, window.window_, apply);
    }
  }
  ~Hold() {
    QObject::disconnect(awake);
    QObject::disconnect(aboutToBlock);
    window.ApplyHeldEnabled();
    window.hold_ = nullptr;
    if (!window.closed_) window.FocusAsBuilt(focus);
    const std::string title = *window.heldTitle_;
    window.heldTitle_.reset();
    window.SetTitle(title);
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

  Window& window;
  bool pending = false;     // a state recorded that the widgets may not have taken
  QPointer<QWidget> focus;  // the window's focus child as a new window's would be: where an Open put it
  QMetaObject::Connection awake, aboutToBlock;
};

namespace {
// Whether the Tab key reaches `widget`, as Qt reads the platform's setting.
bool TakesTab(const QWidget* widget) {
  const Qt::FocusPolicy tab =
      QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
  return (widget->focusPolicy() & tab) == tab;
}

QWidget* DeepestFocusProxy(QWidget* widget) {
  while (QWidget* proxy = widget->focusProxy()) widget = proxy;
  return widget;
}
}  // namespace

bool Window::EnabledAsRecorded(const QWidget* widget) const {
  for (const QWidget* each = widget; each; each = each->isWindow() ? nullptr : each->parentWidget()) {
    const ::Control* control = ::Control::Of(const_cast<QWidget*>(each));
    if (control && control->Widget() == each ? !control->Enabled() : each->testAttribute(Qt::WA_ForceDisabled))
      return false;
  }
  return true;
}

// The disabled first: a widget inside a container then changes at most once, and only where it ends otherwise
// than it was, whatever the two of them were and become.
void Window::ApplyHeldEnabled() {
  if (!hold_ || !hold_->pending) return;
  hold_->pending = false;
  for (bool enabled : {false, true})
    for (const auto& control : controls_)
      if (control->Enabled() == enabled) control->ApplyEnabled();
  for (const auto& control : controls_) control->ApplyHeld();
}

void Window::SomethingHeld() {
  if (hold_) hold_->pending = true;
}

void Window::EnabledHeld(::Control& control, bool on) {
  hold_->pending = true;
  QWidget* focus = hold_->focus;
  if (on || !focus) return;
  // Qt moves the focus child of a window off a widget it disables: on to the next widget the Tab key reaches when
  // the widget itself was disabled, nowhere when a container of it was.
  if (control.Widget() == focus) {
    hold_->focus = nullptr;
    for (QWidget* next = focus->nextInFocusChain(); next && next != focus; next = next->nextInFocusChain()) {
      QWidget* taker = DeepestFocusProxy(next);
      if (TakesTab(next) && next->isVisibleTo(window_) && EnabledAsRecorded(next) && taker != focus) {
        hold_->focus = taker;
        return;
      }
    }
  } else if (control.Widget()->isAncestorOf(focus)) {
    hold_->focus = nullptr;
  }
}

// As on a window that is not active: it becomes the focus child, unless it is disabled.
void Window::FocusHeld(::Control& control) {
  if (EnabledAsRecorded(control.Widget())) hold_->focus = DeepestFocusProxy(control.Widget());
}

// A new window's activation focuses its focus child if it shows, and otherwise the first control that takes the
// Tab key; as it gives the focus, a field keeps its caret and selection, and no GotFocus follows.
void Window::FocusAsBuilt(QWidget* wanted) {
  if (!window_->isActiveWindow()) {
    // The focus child, which the activation will focus.
    if (wanted) wanted->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  QWidget* target = wanted && wanted->isVisible() && wanted->isEnabled() ? wanted : nullptr;
  for (QWidget* next = window_->nextInFocusChain(); !target && next && next != window_;
       next = next->nextInFocusChain())
    if (TakesTab(next) && next->isVisibleTo(window_) && next->isEnabled()) target = next;
  if (target) target->setFocus(Qt::ActiveWindowFocusReason);
  else if (QWidget* focused = window_->focusWidget()) focused->clearFocus();
}

bool Window::Renew() {
  if (closed_ || !built_) return false;
  if (Dispatch(name_ + ".CancelClose", [&] { return Event_CancelClose(false); })) return false;
  for (auto& control : controls_) control->WindowClosing();
  Dispatch(name_ + ".Close", [this] { Event_Close(); });
  Hold hold(*this);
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
    // A new window has no focus until it is activated.
    if (QWidget* focused = window_->focusWidget()) focused->clearFocus();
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
