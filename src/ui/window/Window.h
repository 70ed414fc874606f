#pragma once
// Window: a window of the program. Each window class has one shared instance (see WindowClass), built in steps
// after its constructor: Layout (design values, menu bar), CreateControls (in design order, with their event
// bindings), AddMenuHandlers, the controls' Open events, the window's Open event, then shown if its design is
// visible. Hide keeps the instance; Close ends it and the next access builds a fresh one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Color.h"
#include "ui/window/ScreenRect.h"

class Control;
class MenuBar;
class MenuItem;
class PushButton;
class QAction;
class QWidget;
class WindowFrame;

// A rectangle in window content coordinates.
struct Place {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

class Window {
 public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window's class name ("DovixMain"); also its Qt object name and accessible description.
  const std::string& Name() const { return name_; }

  // ---- design values ----
  std::string Title() const;
  void SetTitle(const std::string& title);
  // The framework's frame and placement codes that the windows use (a shadowed box has no title bar).
  enum class FrameType { Document = 0, MovableModal = 1, ModalDialog = 2, ShadowedBox = 5 };
  enum class PlacementType { Default = 0, MainScreen = 2 };  // MainScreen: centred on the main screen
  FrameType Frame() const { return frame_; }
  void SetFrame(FrameType frame);
  PlacementType Placement() const { return placement_; }
  void SetPlacement(PlacementType placement);
  bool CloseButton() const { return closeButton_; }
  void SetCloseButton(bool on);
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool on);
  bool HasBackColor() const { return hasBackColor_; }
  void SetHasBackColor(bool on);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  ::MenuBar* MenuBar() const { return menuBar_; }
  void SetMenuBar(::MenuBar* bar);
  // Before the window is built: whether it shows itself when built; afterwards Show or Hide.
  bool Visible() const;
  void SetVisible(bool on);

  // Content area: position on the screen and size. The menu bar sits above it.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  // The smallest content area the user may resize a resizeable window to (0: no limit); a window smaller than that
  // grows to it, and a size set by code is held to it too.
  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  void SetMinWidth(int width);
  void SetMinHeight(int height);

  // The available area (without panels and docks) of the screen that holds the window, in screen coordinates.
  ScreenRect AvailableScreenArea() const;
  // Puts the content area at (left, top) when the whole window, its frame, title bar and menu bar included, then
  // lies in the available area of the screen that holds `anchor`; otherwise moves it there by the least distance.
  // A frame not yet known (a window not shown yet) is taken to be as wide as the anchor's.
  void PlaceOnScreenOf(const Window& anchor, int left, int top);

  // ---- showing ----
  void Show();
  // Dialogs (every frame but Document) are application-modal and this returns when the window hides or closes
  // itself; a document window is shown as by Show.
  void ShowModal();
  void Hide();
  // CancelClose may refuse (false); otherwise Close runs and the instance is gone for the accessor at once.
  bool Close();
  bool IsClosed() const { return closed_; }
  // Closes the window and opens it again in place, as Close and a new build would leave it, but keeping its
  // widgets, which costs a fraction of a build. CancelClose may refuse (false). Otherwise Close runs; every control
  // is put back as its rows built it and the class's own state begins again (BeginAgain), with no event; then the
  // controls' Open events and the window's run again. The window keeps its place on the screen unless Open moves it.
  bool Renew();
  // While Renew puts the controls back, no control raises an event.
  bool Renewing() const { return renewing_; }
  // While Renew runs, from the put-back through the window's Open event, the controls' enabled states and the
  // focus are held back from the widgets: a control records its state, and its widget takes the last one at the
  // end where it differs; the focus comes at the end, as a new window's activation gives it after its Open events.
  // Each change of a widget's enabled state costs Qt a walk over its children and their notices, and a state put
  // back that an Open sets back would change twice.
  bool Holding() const { return hold_ != nullptr; }
  // For the layer, while held: brings every recorded state to the widgets now, for what asks Qt (the hold goes
  // on); a control's state recorded; its SetFocus.
  void ApplyHeldEnabled();
  void EnabledHeld(::Control& control, bool on);
  // A control held back a change of its own until the hold ends (Control::ApplyHeld).
  void SomethingHeld();
  void FocusHeld(::Control& control);

  // ---- controls ----
  // A name the window does not hold, or a control of another class, is a programming error (std::logic_error),
  // never the missing-object error that the program's own flows catch.
  ::Control* Control(const std::string& name, int index = -1) const;
  template <class C>
  C* ControlOf(const std::string& name, int index = -1) const {
    ::Control* control = Control(name, index);
    if (auto* typed = dynamic_cast<C*>(control)) return typed;
    WrongControlClass(*control);
  }
  // The control of that name and index, or null: for code that asks whether one is there.
  ::Control* FindControl(const std::string& name, int index = -1) const;
  // The members of the control array `name`, by ascending index.
  std::vector<::Control*> ControlArray(const std::string& name) const;
  const std::vector<std::unique_ptr<::Control>>& Controls() const { return controls_; }

  // ---- menus ----
  // An item that the window's menu bar does not hold is a programming error (std::logic_error), so a misspelt
  // name fails when the window is built.
  void AddMenuHandler(const std::string& item, std::function<bool()> handler);
  // Recomputes the enabled states: items without AutoEnable off, AutoEnable items on, then EnableMenuItems.
  void UpdateMenuItems();
  // The menu command as the user chooses it: enabling first; a disabled item does nothing (false). An item the
  // bar does not hold is a programming error (std::logic_error).
  bool ChooseMenuItem(const std::string& item);

  // ---- keys ----
  // The default (Return) or cancel (Escape) button that answers a key pressed in `focus`, or null.
  PushButton* DefaultButtonFor(QWidget* focus) const;
  PushButton* CancelButtonFor(QWidget* focus) const;

  // ---- all windows ----
  // The window most recently activated or shown that is still visible, or null.
  static Window* Frontmost();
  // Every open window, front to back.
  static std::vector<Window*> All();
  // The window that owns a widget, or null.
  static Window* Owning(QWidget* widget);
  // Destroys every window at once, without their events (a reset of the whole layer); returns how many.
  static std::size_t DestroyAll();
  // The application object's part, which it installs: told when a window has closed (not while it quits them
  // all), and offered each menu command that the window's own handler did not take (true when it took it).
  struct ApplicationHooks {
    std::function<void()> OnWindowClose;
    std::function<bool(const std::string& item)> OnMenuCommand;
  };
  static void SetApplicationHooks(ApplicationHooks hooks);
  // The window a shown dialog belongs to (its transient parent), or null.
  Window* AskingWindow() const;
  // Tells the windows showing `bar` that its items changed (or that it is going away).
  static void MenuBarChanged(const ::MenuBar& bar, const MenuItem* item, bool destroyed);

  QWidget* Content() const;  // the content area, for the layer

  // Binds a member function of the window, or of a page of it, to a control's event:
  // Bind(ok.Action, this, &MyWindow::OK_Action). Public, as a page is no window.
  template <class W, class R, class... A>
  static void Bind(std::function<R(A...)>& event, W* window, R (W::*handler)(A...)) {
    event = [window, handler](A... args) -> R { return (window->*handler)(args...); };
  }

 protected:
  Window();

  // Construction steps, in this order.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  // Renew: the class's members other than its controls begin again as a new window's would. CreateControls then
  // runs again and hands every control to its member, creating none.
  virtual void BeginAgain() {}

  // Window events.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_CancelClose(bool appQuitting) {
    (void)appQuitting;
    return false;
  }
  virtual void Event_Activate() {}
  // The window has come on screen (Show, ShowModal, a visible design) or left it (Hide); a window that closes
  // raises Close instead. Minimising and restoring raise neither: the window stays open.
  virtual void Event_Shown() {}
  virtual void Event_Hidden() {}
  virtual void Event_EnableMenuItems() {}
  virtual bool Event_MouseDown(int x, int y) {
    (void)x;
    (void)y;
    return false;
  }
  // Raised by a resize from outside (the user's), not by a size set by code: Resizing, then the controls follow
  // their locked edges, then Resized.
  virtual void Event_Resizing() {}
  // The message a dialog shows, which ShowModal tells an interaction watcher under the window's name.
  virtual std::optional<std::string> ShownMessage() const { return std::nullopt; }
  virtual void Event_Resized() {}

  // Creates a control with its design place (window coordinates), inside `container` or the window. `index` makes
  // it a member of the control array `name`; `page` is its design page (from 1) when `container` is a tab or page
  // panel. A name (with its index) is given once per window, and a name is either an array or a single control.
  template <class C>
  C& Create(const std::string& name, Place where, ::Control* container = nullptr, int index = -1, int page = 1);

  // Runs the construction steps and the Open events (called by WindowClass).
  void Build(std::type_index type);
  static Window* Registered(std::type_index type);

 private:
  friend class DesignRows;
  friend class Application;

  QWidget* ParentFor(::Control* container, int page) const;
  void CheckNewName(const std::string& name, int index) const;
  [[noreturn]] static void WrongControlClass(const ::Control& control);
  // While Renew runs CreateControls: the control built next in design order, which must be `name` and `index`.
  ::Control& NextBuilt(const std::string& name, int index);
  // What Renew puts back: the window's title and size and each control, as built.
  void KeepBuilt();
  // Renew, at its end: the focus where a new window's is once activated, on `wanted` (the widget an Open focused)
  // or else on the first control that takes the Tab key.
  void FocusAsBuilt(QWidget* wanted);
  // Whether `widget` is enabled by the states the controls recorded, its containers' included.
  bool EnabledAsRecorded(const QWidget* widget) const;
  void Adopt(std::unique_ptr<::Control> control, Place where);
  bool CloseWindow(bool appQuitting);
  void Unregister();
  void ApplyFlags();
  void ApplySize();
  void ApplyPlacement();
  void PlaceOver(Window* asker);
  int MenuBarHeight() const;
  void RenderMenuBar();
  bool HandleMenuItem(const std::string& item);
  void MenuItemChosen(const std::string& item);
  void StandardEditCommand(const std::string& item);
  void MoveToFront();
  // The visible button with the role (Default or Cancel) that answers a key pressed in `focus`.
  PushButton* KeyButtonFor(QWidget* focus, bool (PushButton::*role)() const) const;

  // From the frame.
  void Activated();
  void FrameShown();
  void FrameHidden();
  void FocusDefaultButton();
  void CloseRequested();
  void MouseDown(int x, int y);
  void Resized();

  std::string name_;
  std::type_index type_ = typeid(void);
  WindowFrame* window_ = nullptr;  // the Qt top-level window
  QWidget* content_ = nullptr;
  std::vector<std::unique_ptr<::Control>> controls_;
  std::map<std::string, std::function<bool()>> menuHandlers_;
  std::map<const MenuItem*, QAction*> menuActions_;
  ::MenuBar* menuBar_ = nullptr;
  FrameType frame_ = FrameType::Document;
  PlacementType placement_ = PlacementType::Default;
  bool closeButton_ = true;
  bool resizeable_ = true;
  bool hasBackColor_ = false;
  Color backColor_ = RGB(255, 255, 255);
  bool designVisible_ = true;
  bool built_ = false;
  bool closed_ = false;
  bool placedByCode_ = false;  // Left or Top set after the build: a dialog stays where code put it
  bool renewing_ = false;
  struct Hold;
  Hold* hold_ = nullptr;  // while Renew holds the enabled states and the focus back
  std::optional<std::size_t> rebound_;  // while Renew runs CreateControls: the controls handed back so far
  std::vector<std::function<void()>> builtControls_;
  std::string builtTitle_;
  std::optional<std::string> heldTitle_;  // while Renew holds it back (Hold)
  int builtWidth_ = 0;
  int builtHeight_ = 0;
  int width_ = 300;
  int height_ = 200;
  int minWidth_ = 0;
  int minHeight_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::function<void()> endModal_;
};

#include "ui/window/Control.h"

template <class C>
C& Window::Create(const std::string& name, Place where, ::Control* container, int index, int page) {
  if (rebound_) {
    ::Control& built = NextBuilt(name, index);
    if (auto* typed = dynamic_cast<C*>(&built)) return *typed;
    WrongControlClass(built);
  }
  CheckNewName(name, index);
  auto control = std::make_unique<C>(ControlSite{*this, name, index, container, ParentFor(container, page), page});
  C& created = *control;
  Adopt(std::move(control), where);
  return created;
}
