#include "ui/window/Control.h"

#include <algorithm>
#include "ui/drawing/qt/DrawingFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QObject>
#include <QVariant>
#include <QWidget>

#include "ui/window/Accessible.h"
#include "ui/window/EventBoundary.h"
#include "ui/window/Window.h"

namespace {
const char* const kControlProperty = "dovixControl";
constexpr int kDefaultTextSize = 12;
}  // namespace

Control::Control(const ControlSite& site)
    : owner_(site.Owner),
      name_(site.Name),
      index_(site.Index),
      container_(site.Container),
      parent_(site.Parent),
      page_(site.Page),
      context_(new QObject) {
  Accessible::Install();
}

Control::~Control() {
  if (widget_) widget_->setProperty(kControlProperty, QVariant());
  delete context_;  // drops every connection and event filter made for this control
}

std::string Control::FullName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Attach(QWidget* widget) {
  QWidget* old = widget_;
  widget_ = widget;
  // Marked first, so that an accessibility client reaching the widget from here on meets the control's interface.
  widget_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  Accessible::Adopt(widget_);
  widget_->setParent(parent_);
  // The design name is for tools that look a control up; a person hears what the control shows.
  const QString name = QString::fromStdString(FullName());
  widget_->setObjectName(name);
  widget_->setAccessibleDescription(name);
  widget_->setGeometry(common_.left - ContainerLeft(), common_.top - ContainerTop(), common_.width, common_.height);
  widget_->setEnabled(common_.enabled);
  widget_->setToolTip(QString::fromStdString(common_.helpTag));
  ApplyFont();
  widget_->setVisible(common_.visible);
  if (old) {
    // The new widget takes the old one's place in the Tab order and its accessible name, as if built so.
    QWidget::setTabOrder(old, widget_);
    Accessible::Replaced(old, widget_);
    old->setProperty(kControlProperty, QVariant());
    delete old;
  }
}

Control* Control::Of(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QVariant v = w->property(kControlProperty);
    if (v.isValid()) return static_cast<Control*>(v.value<void*>());
  }
  return nullptr;
}

int Control::ContainerLeft() const { return container_ ? container_->Left() : 0; }
int Control::ContainerTop() const { return container_ ? container_->Top() : 0; }

int Control::Left() const { return widget_ ? widget_->x() + ContainerLeft() : common_.left; }
int Control::Top() const { return widget_ ? widget_->y() + ContainerTop() : common_.top; }
int Control::Width() const { return widget_ ? widget_->width() : common_.width; }
int Control::Height() const { return widget_ ? widget_->height() : common_.height; }

void Control::SetPlace(int left, int top, int width, int height) {
  common_.left = left;
  common_.top = top;
  common_.width = width;
  common_.height = height;
  if (widget_) widget_->setGeometry(left - ContainerLeft(), top - ContainerTop(), width, height);
}
void Control::SetLeft(int left) { SetPlace(left, Top(), Width(), Height()); }
void Control::SetTop(int top) { SetPlace(Left(), top, Width(), Height()); }
void Control::SetWidth(int width) { SetPlace(Left(), Top(), width, Height()); }
void Control::SetHeight(int height) { SetPlace(Left(), Top(), Width(), height); }

void Control::FollowEdges(int dw, int dh) {
  int left = Left(), top = Top(), width = Width(), height = Height();
  if (common_.lockRight) {
    if (common_.lockLeft) width = std::max(0, width + dw);
    else left += dw;
  }
  if (common_.lockBottom) {
    if (common_.lockTop) height = std::max(0, height + dh);
    else top += dh;
  }
  SetPlace(left, top, width, height);
}

void Control::SetEnabled(bool on) {
  common_.enabled = on;
  if (!widget_) return;
  if (owner_.Holding()) owner_.EnabledHeld(*this, on);
  else widget_->setEnabled(on);
}

// The widget's own state, not isEnabled(), which also says whether its containers are.
void Control::ApplyEnabled() {
  if (widget_ && widget_->testAttribute(Qt::WA_ForceDisabled) == common_.enabled) widget_->setEnabled(common_.enabled);
}

// The disabled first, as Window::ApplyHeldEnabled.
void Control::ApplyEnabledWithContainers() {
  for (bool enabled : {false, true})
    for (Control* control = this; control; control = control->container_)
      if (control->common_.enabled == enabled) control->ApplyEnabled();
}

bool Control::Click(QAbstractButton* button) {
  ApplyEnabledWithContainers();
  if (!button->isEnabled()) return false;
  button->click();
  return true;
}

void Control::SetVisible(bool on) {
  common_.visible = on;
  if (widget_) widget_->setVisible(on);
}

void Control::SetTextFont(const std::string& font) {
  common_.font.family = font;
  ApplyFont();
}
void Control::SetTextSize(int size) {
  common_.font.size = size;
  ApplyFont();
}
void Control::SetBold(bool on) {
  common_.font.bold = on;
  ApplyFont();
}
void Control::SetItalic(bool on) {
  common_.font.italic = on;
  ApplyFont();
}
void Control::SetUnderline(bool on) {
  common_.font.underline = on;
  ApplyFont();
}

// Every attribute is set explicitly, so nothing leaks in from a container's font (a bold group caption).
void Control::ApplyFont() {
  if (!widget_) return;
  QFont font = QApplication::font();
  font.setFamilies(FontFamiliesFor(common_.font.family));
  font.setPixelSize(common_.font.size > 0 ? common_.font.size : kDefaultTextSize);
  font.setBold(common_.font.bold);
  font.setItalic(common_.font.italic);
  font.setUnderline(common_.font.underline);
  widget_->setFont(font);
}

// Told to the widget only where it differs: the setters of a place, the enabled state and the font are not free.
void Control::PutBackCommon(const ControlCommon& kept) {
  if (common_ == kept) return;
  const ControlCommon was = common_;
  if (kept.left != Left() || kept.top != Top() || kept.width != Width() || kept.height != Height())
    SetPlace(kept.left, kept.top, kept.width, kept.height);
  common_ = kept;
  if (was.enabled != kept.enabled) SetEnabled(kept.enabled);
  if (was.visible != kept.visible) SetVisible(kept.visible);
  if (!(was.font == kept.font)) ApplyFont();
  if (was.helpTag != kept.helpTag) SetHelpTag(kept.helpTag);
}

void Control::SetHelpTag(const std::string& text) {
  common_.helpTag = text;
  if (widget_) widget_->setToolTip(QString::fromStdString(text));
}

void Control::SetFocus() {
  if (!widget_) return;
  if (owner_.Holding()) owner_.FocusHeld(*this);
  else widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::FireOpen() {
  // Open runs inside the window's construction: its errors go to the code that asked for the window.
  if (Open) Open();
}

// A window opened again in place puts its controls back without their events, as its rows built them.
void Control::Fire(const std::function<void()>& handler, const char* event) {
  if (!handler || owner_.Renewing()) return;
  Dispatch(FullName() + "_" + event, handler);
}

bool Control::FireBool(const std::function<bool()>& handler, const char* event) {
  if (!handler || owner_.Renewing()) return false;
  return Dispatch(FullName() + "_" + event, handler);
}
