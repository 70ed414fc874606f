#include "ui/window/Window.h"

#include <cxxabi.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "ui/controls/PushButton.h"
#include "ui/window/Accessible.h"
#include "ui/window/EventBoundary.h"
#include "ui/window/Interaction.h"
#include "ui/window/MenuBar.h"
#include "ui/window/qt/FrontmostDialog.h"
#include "ui/window/qt/KeyRouter.h"
#include "ui/window/qt/ScreenPlacement.h"
#include "ui/window/qt/Shortcut.h"
#include "ui/window/qt/WindowFrame.h"

namespace {
std::map<std::type_index, Window*>& Registry() {
  static std::map<std::type_index, Window*> windows;
  return windows;
}

// Open windows, front to back.
std::vector<Window*>& Order() {
  static std::vector<Window*> order;
  return order;
}

Window::ApplicationHooks& TheApplication() {
  static Window::ApplicationHooks hooks;
  return hooks;
}

std::string ClassNameOf(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

QString MenuText(const std::string& text) { return QString::fromStdString(text).replace("&", "&&"); }
}  // namespace

Window::Window()
    : window_(new WindowFrame({.OnActivate = [this] { Activated(); },
                               .OnShow = [this] { FrameShown(); },
                               .OnHide = [this] { FrameHidden(); },
                               .OnCloseRequest = [this] { CloseRequested(); },
                               .OnResize = [this] { Resized(); },
                               .OnDestroy =
                                   [this] {
                                     window_ = nullptr;
                                     delete this;
                                   },
                               .OnMouseDown = [this](int x, int y) { MouseDown(x, y); },
                               .OnBeforePaint =
                                   [this] {
                                     for (const auto& control : controls_) control->BeforePaint();
                                   }})),
      content_(window_->Content()) {
  KeyRouter::Install();
  Accessible::Install();
  // The parts below the windows ask them back through these.
  static const bool connected = [] {
    MenuItem::ObserveChanges(&Window::MenuBarChanged);
    SetFrontmostWindow([]() -> QWindow* {
      Window* front = Frontmost();
      return front ? front->window_->windowHandle() : nullptr;
    });
    return true;
  }();
  (void)connected;
  ApplyFlags();
  ApplySize();
}

Window::~Window() {
  *alive_ = false;
  controls_.clear();
  Unregister();
  if (WindowFrame* frame = window_) {
    window_ = nullptr;
    frame->Detach();
    delete frame;
  }
}

Window* Window::Registered(std::type_index type) {
  auto found = Registry().find(type);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<Window*> Window::All() { return Order(); }

Window* Window::Frontmost() {
  for (Window* window : Order())
    if (window->Visible()) return window;
  return nullptr;
}

Window* Window::Owning(QWidget* widget) {
  if (!widget) return nullptr;
  for (Window* window : Order())
    if (window->window_ == widget->window()) return window;
  return nullptr;
}

void Window::SetApplicationHooks(ApplicationHooks hooks) { TheApplication() = std::move(hooks); }

std::size_t Window::DestroyAll() {
  std::size_t count = 0;
  for (Window* window : All()) {
    window->closed_ = true;
    window->Unregister();
    for (auto& control : window->controls_) control->WindowClosing();
    delete window;
    ++count;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return count;
}

void Window::MoveToFront() {
  auto& order = Order();
  auto at = std::find(order.begin(), order.end(), this);
  if (at == order.end()) return;
  order.erase(at);
  order.insert(order.begin(), this);
}

void Window::Unregister() {
  auto& registry = Registry();
  auto found = registry.find(type_);
  if (found != registry.end() && found->second == this) registry.erase(found);
  auto& order = Order();
  order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

// ---------------------------------------------------------------- building

void Window::Build(std::type_index type) {
  type_ = type;
  name_ = ClassNameOf(type);
  window_->setObjectName(QString::fromStdString(name_));
  window_->setAccessibleDescription(QString::fromStdString(name_));
  Registry()[type] = this;
  Order().insert(Order().begin(), this);
  Layout();
  CreateControls();
  KeepBuilt();
  AddMenuHandlers();
  ApplyPlacement();
  // Open events belong to the code that asked for the window: their errors go to it.
  for (auto& control : controls_) control->FireOpen();
  Event_Open();
  Accessible::NameFields(*this);
  built_ = true;
  if (designVisible_ && !closed_) Show();
}

QWidget* Window::ParentFor(::Control* container, int page) const {
  if (container)
    if (QWidget* area = container->ChildArea(page)) return area;
  return content_;
}

// Two controls under one name and index would make lookups by name find the wrong one.
void Window::CheckNewName(const std::string& name, int index) const {
  for (const auto& control : controls_) {
    if (control->Name() != name) continue;
    if (control->Index() == index) throw std::logic_error("control " + control->FullName() + " is created twice");
    if ((control->Index() < 0) != (index < 0))
      throw std::logic_error("control " + name + " is both a control array and a single control");
  }
}

void Window::Adopt(std::unique_ptr<::Control> control, Place where) {
  control->SetPlace(where.Left, where.Top, where.Width, where.Height);
  controls_.push_back(std::move(control));
}

::Control* Window::FindControl(const std::string& name, int index) const {
  for (const auto& control : controls_)
    if (control->Name() == name && control->Index() == index) return control.get();
  return nullptr;
}

::Control* Window::Control(const std::string& name, int index) const {
  if (::Control* control = FindControl(name, index)) return control;
  const std::string full = index < 0 ? name : name + "(" + std::to_string(index) + ")";
  throw std::logic_error("window " + name_ + " has no control " + full);
}

void Window::WrongControlClass(const ::Control& control) {
  throw std::logic_error("control " + control.FullName() + " of " + control.Owner().Name() +
                         " is not of the class asked for");
}

std::vector<::Control*> Window::ControlArray(const std::string& name) const {
  std::vector<::Control*> members;
  for (const auto& control : controls_)
    if (control->Name() == name && control->Index() >= 0) members.push_back(control.get());
  std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
  return members;
}

QWidget* Window::Content() const { return content_; }

// ---------------------------------------------------------------- design values

std::string Window::Title() const { return heldTitle_ ? *heldTitle_ : window_->windowTitle().toStdString(); }

void Window::SetTitle(const std::string& title) {
  // While the window is opened again in place, only the title it ends with is told to the window system.
  if (heldTitle_) {
    *heldTitle_ = title;
    return;
  }
  window_->setWindowTitle(QString::fromStdString(title));
}

void Window::SetFrame(FrameType frame) {
  frame_ = frame;
  ApplyFlags();
}
void Window::SetPlacement(PlacementType placement) { placement_ = placement; }
void Window::SetCloseButton(bool on) {
  closeButton_ = on;
  ApplyFlags();
}
void Window::SetResizeable(bool on) {
  resizeable_ = on;
  ApplyFlags();
  ApplySize();
}

void Window::ApplyFlags() {
  const bool shown = window_->isVisible();
  const bool document = frame_ == FrameType::Document;
  Qt::WindowFlags flags = document ? Qt::Window : Qt::Dialog;
  if (frame_ == FrameType::ShadowedBox) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton_) flags |= Qt::WindowCloseButtonHint;
    if (document) flags |= Qt::WindowMinimizeButtonHint;
    if (document && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  }
  window_->setWindowFlags(flags);
  if (shown) window_->show();
}

void Window::SetHasBackColor(bool on) {
  hasBackColor_ = on;
  SetBackColor(backColor_);
}

void Window::SetBackColor(Color color) {
  backColor_ = color;
  QPalette palette = content_->palette();
  if (hasBackColor_) palette.setColor(QPalette::Window, QColor(color.Red, color.Green, color.Blue));
  else palette = QApplication::palette(content_);
  content_->setPalette(palette);
  content_->setAutoFillBackground(hasBackColor_);
}

bool Window::Visible() const { return built_ ? window_->isVisible() : designVisible_; }

void Window::SetVisible(bool on) {
  if (!built_) {
    designVisible_ = on;
    return;
  }
  if (on)
    Show();
  else
    Hide();
}

// ---------------------------------------------------------------- geometry

int Window::MenuBarHeight() const { return window_->BarHeight(); }

int Window::Left() const { return window_->geometry().x(); }
int Window::Top() const { return window_->geometry().y() + MenuBarHeight(); }
int Window::Width() const { return width_; }
int Window::Height() const { return height_; }

void Window::SetLeft(int left) {
  placedByCode_ = built_;
  const QRect g = window_->geometry();
  window_->setGeometry(left, g.y(), g.width(), g.height());
}
void Window::SetTop(int top) {
  placedByCode_ = built_;
  const QRect g = window_->geometry();
  window_->setGeometry(g.x(), top - MenuBarHeight(), g.width(), g.height());
}
void Window::SetWidth(int width) {
  width_ = width;
  ApplySize();
}
void Window::SetHeight(int height) {
  height_ = height;
  ApplySize();
}

void Window::SetMinWidth(int width) {
  minWidth_ = std::max(0, width);
  ApplySize();
}
void Window::SetMinHeight(int height) {
  minHeight_ = std::max(0, height);
  ApplySize();
}

void Window::ApplySize() {
  if (resizeable_) {
    width_ = std::max(width_, minWidth_);
    height_ = std::max(height_, minHeight_);
  }
  window_->FitContent(width_, height_, resizeable_, minWidth_, minHeight_);
}

// The placements are the screens' rules (ScreenPlacement); the window says which applies and when.
void Window::ApplyPlacement() {
  if (placement_ == PlacementType::MainScreen) CentreOnMainScreen(*window_);
}

// A dialog of default placement appears centred over the window that asked for it, wholly on that window's screen.
void Window::PlaceOver(Window* asker) {
  if (placement_ == PlacementType::Default && !placedByCode_ && asker)
    CentreOver(*window_, *asker->window_, asker->AvailableScreenArea());
}

ScreenRect Window::AvailableScreenArea() const {
  return HoldingScreenArea(*window_).value_or(ScreenRect{Left(), Top(), Width(), Height()});
}

void Window::PlaceOnScreenOf(const Window& anchor, int left, int top) {
  placedByCode_ = built_;
  PlaceInside(*window_, *anchor.window_, left, top - MenuBarHeight(), anchor.AvailableScreenArea());
}

Window* Window::AskingWindow() const {
  QWindow* handle = window_->windowHandle();
  QWindow* parent = handle ? handle->transientParent() : nullptr;
  for (Window* window : Order())
    if (parent && window->window_->windowHandle() == parent) return window;
  return nullptr;
}

// A size set by code is already the recorded one when its resize arrives, so only a resize from outside (the
// user's) raises Resizing and Resized: a handler that sets the size itself starts no loop. Between the two events
// the controls follow the edges that Resizing locked.
void Window::Resized() {
  const QSize area = content_->size();
  // A window manager that does not hold the window to its minimum size (or none at all) may make it smaller: it
  // grows back at once, and the events tell of the size it keeps.
  const int width = resizeable_ ? std::max(area.width(), minWidth_) : area.width();
  const int height = resizeable_ ? std::max(area.height(), minHeight_) : area.height();
  const int dw = width - width_;
  const int dh = height - height_;
  width_ = width;
  height_ = height;
  if (width != area.width() || height != area.height()) ApplySize();
  if (!built_ || closed_ || (dw == 0 && dh == 0)) return;
  Dispatch(name_ + ".Resizing", [this] { Event_Resizing(); });
  if (closed_) return;
  for (const auto& control : controls_)
    if (!control->Container()) control->FollowEdges(dw, dh);
  Dispatch(name_ + ".Resized", [this] { Event_Resized(); });
}

// ---------------------------------------------------------------- showing and closing

void Window::Show() {
  if (closed_) return;
  window_->show();
  MoveToFront();
  if (Interaction::Installed()) {
    // A watcher answers in the user's place, headless: the activation comes at once, not from a window manager.
    QApplication::setActiveWindow(window_);
    return;
  }
  window_->raise();
  window_->activateWindow();
}

void Window::ShowModal() {
  if (Interaction::Watcher* watcher = Interaction::Installed())
    if (auto message = ShownMessage()) watcher->MessageNoted(name_, *message);
  if (frame_ == FrameType::Document || closed_) {
    Show();
    return;
  }
  if (window_->isVisible()) window_->hide();
  // A dialog of the window that asked: the window manager keeps it with that window (it cannot be minimised
  // away from it) and it appears over it.
  Window* asker = nullptr;
  for (Window* window : Order())
    if (window != this && window->Visible()) {
      asker = window;
      break;
    }
  window_->winId();
  if (QWindow* handle = window_->windowHandle())
    handle->setTransientParent(asker ? asker->window_->windowHandle() : nullptr);
  PlaceOver(asker);
  window_->setWindowModality(Qt::ApplicationModal);
  FocusDefaultButton();
  Show();
  const std::shared_ptr<bool> alive = alive_;
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    watcher->ModalWindowShown(*this);
  } else if (window_->isVisible()) {
    QEventLoop loop;
    endModal_ = [&loop] { loop.quit(); };
    loop.exec();
  }
  if (!*alive) return;  // the window ended inside its own loop
  endModal_ = nullptr;
  if (!window_->isVisible()) window_->setWindowModality(Qt::NonModal);
}

// A message dialog, in which only buttons take the keyboard, starts on its default button each time it is shown:
// the focus ring and Space then answer as Return does. A dialog with fields keeps its own focus.
void Window::FocusDefaultButton() {
  ApplyHeldEnabled();
  QWidget* target = nullptr;
  for (const auto& control : controls_) {
    QWidget* widget = control->Widget();
    if (!widget || widget->isHidden() || !widget->isEnabled()) continue;
    if (auto* button = dynamic_cast<PushButton*>(control.get())) {
      if (button->Default()) target = widget;
    } else if (widget->focusPolicy() & Qt::TabFocus) {
      return;
    }
  }
  if (target) target->setFocus(Qt::OtherFocusReason);
}

void Window::FrameShown() {
  if (!closed_) Dispatch(name_ + ".Shown", [this] { Event_Shown(); });
}

void Window::FrameHidden() {
  if (endModal_) endModal_();
  if (!closed_) Dispatch(name_ + ".Hidden", [this] { Event_Hidden(); });
}

void Window::Hide() { window_->hide(); }

bool Window::Close() { return CloseWindow(false); }

bool Window::CloseWindow(bool appQuitting) {
  if (closed_) return true;
  if (Dispatch(name_ + ".CancelClose", [&] { return Event_CancelClose(appQuitting); })) return false;
  closed_ = true;
  Unregister();
  for (auto& control : controls_) control->WindowClosing();
  Dispatch(name_ + ".Close", [this] { Event_Close(); });
  window_->hide();
  // The Window goes with its frame once the handlers on the stack have returned.
  window_->deleteLater();
  if (!appQuitting && TheApplication().OnWindowClose) TheApplication().OnWindowClose();
  return true;
}

void Window::CloseRequested() {
  if (closeButton_) Close();
}

void Window::Activated() {
  if (closed_) return;
  MoveToFront();
  Dispatch(name_ + ".Activate", [this] { Event_Activate(); });
}

void Window::MouseDown(int x, int y) {
  if (closed_) return;
  Dispatch(name_ + ".MouseDown", [&] { return Event_MouseDown(x, y); });
}

// ---------------------------------------------------------------- menus

void Window::SetMenuBar(::MenuBar* bar) {
  menuBar_ = bar;
  RenderMenuBar();
}

void Window::RenderMenuBar() {
  menuActions_.clear();
  if (!menuBar_) {
    window_->SetBar(nullptr);
    ApplySize();
    return;
  }
  auto* bar = new QMenuBar;
  bar->setNativeMenuBar(false);
  bar->setObjectName(QString::fromStdString(menuBar_->Name()));
  std::function<void(QMenu*, MenuItem&)> fill = [&](QMenu* menu, MenuItem& item) {
    for (int i = 0; i < item.Count(); ++i) {
      MenuItem& child = item.Item(i);
      if (child.IsSeparator()) {
        menu->addSeparator();
      } else if (child.IsMenu()) {
        fill(menu->addMenu(MenuText(child.Text())), child);
      } else {
        QAction* action = menu->addAction(MenuText(child.Text()));
        action->setObjectName(QString::fromStdString(child.Name()));
        // Shown in the menu; the key itself is routed by the layer so that enabling runs first.
        action->setShortcut(ShortcutKeys(child.KeyboardShortcut()));
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(child.Enabled());
        const std::string name = child.Name();
        QObject::connect(action, &QAction::triggered, action, [this, name] { MenuItemChosen(name); });
        menuActions_[&child] = action;
      }
    }
  };
  for (int i = 0; i < menuBar_->Count(); ++i) {
    MenuItem& menuItem = menuBar_->Item(i);
    QMenu* menu = bar->addMenu(MenuText(menuItem.Text()));
    menu->setObjectName(QString::fromStdString(menuItem.Name()));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { UpdateMenuItems(); });
    fill(menu, menuItem);
  }
  window_->SetBar(bar);
  ApplySize();
}

void Window::MenuBarChanged(const ::MenuBar& bar, const MenuItem* item, bool destroyed) {
  for (Window* window : Order()) {
    if (window->menuBar_ != &bar) continue;
    if (destroyed) {
      window->menuBar_ = nullptr;
      window->RenderMenuBar();
    } else if (auto found = window->menuActions_.find(item); found != window->menuActions_.end()) {
      found->second->setEnabled(item->Enabled());
    }
  }
}

void Window::AddMenuHandler(const std::string& item, std::function<bool()> handler) {
  const MenuItem* found = menuBar_ ? menuBar_->Child(item) : nullptr;
  if (!found || found->IsMenu() || found->IsSeparator())
    throw std::logic_error("window " + name_ + " has no menu item " + item + " to handle");
  menuHandlers_[item] = std::move(handler);
}

void Window::UpdateMenuItems() {
  if (!menuBar_ || closed_) return;
  menuBar_->ResetEnabling();
  Dispatch(name_ + ".EnableMenuItems", [this] { Event_EnableMenuItems(); });
}

bool Window::ChooseMenuItem(const std::string& item) {
  MenuItem* found = menuBar_ ? menuBar_->Child(item) : nullptr;
  if (!found || found->IsMenu() || found->IsSeparator())
    throw std::logic_error("window " + name_ + " has no menu item " + item);
  UpdateMenuItems();
  if (!found->Enabled()) return false;
  MenuItemChosen(item);
  return true;
}

void Window::MenuItemChosen(const std::string& item) {
  Dispatch(item, [&] {
    if (!HandleMenuItem(item)) StandardEditCommand(item);
  });
}

// The window's handler first; false (or none) passes the command on to the application object.
bool Window::HandleMenuItem(const std::string& item) {
  bool windowHad = false;
  if (auto found = menuHandlers_.find(item); found != menuHandlers_.end() && found->second) {
    windowHad = true;
    std::function<bool()> handler = found->second;  // the handler may close this window
    if (handler()) return true;
  }
  const auto& app = TheApplication().OnMenuCommand;
  const bool appHad = app && app(item);
  return windowHad || appHad;
}

// The Edit commands that no handler takes act on the focused field, as the framework's own items do.
void Window::StandardEditCommand(const std::string& item) {
  static const std::map<std::string, const char*> editSlots = {
      {"EditCut", "cut()"}, {"EditCopy", "copy()"}, {"EditPaste", "paste()"}, {"EditUndo", "undo()"}};
  QWidget* focus = QApplication::focusWidget();
  if (!focus || Owning(focus) != this) return;
  if (item == "EditClear") {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    return;
  }
  auto slot = editSlots.find(item);
  if (slot == editSlots.end() || focus->metaObject()->indexOfMethod(slot->second) < 0) return;
  QByteArray method(slot->second);
  method.chop(2);
  QMetaObject::invokeMethod(focus, method.constData());
}

// ---------------------------------------------------------------- keys

namespace {
// The visible button among `buttons` that belongs to the innermost container (group, panel page or the window)
// holding `focus`, or null. A disabled one there answers nothing rather than passing the key on to an outer
// container's button: Return typed into a calculator must not reach a button that commits elsewhere.
PushButton* InnermostFor(QWidget* focus, QWidget* content, const std::vector<PushButton*>& buttons) {
  for (QWidget* area = focus ? focus : content; area; area = area->parentWidget()) {
    for (PushButton* button : buttons)
      if (button->Widget()->parentWidget() == area) return button->Widget()->isEnabled() ? button : nullptr;
    if (area == content) break;
  }
  return nullptr;
}
}  // namespace

PushButton* Window::KeyButtonFor(QWidget* focus, bool (PushButton::*role)() const) const {
  std::vector<PushButton*> buttons;
  for (const auto& control : controls_)
    if (auto* button = dynamic_cast<PushButton*>(control.get()))
      if ((button->*role)() && button->Widget()->isVisible()) {
        button->ApplyEnabledWithContainers();
        buttons.push_back(button);
      }
  return InnermostFor(focus, content_, buttons);
}

PushButton* Window::DefaultButtonFor(QWidget* focus) const { return KeyButtonFor(focus, &PushButton::Default); }
PushButton* Window::CancelButtonFor(QWidget* focus) const { return KeyButtonFor(focus, &PushButton::Cancel); }
