#include "ui/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaEnum>
#include <QWidget>
#include <limits>

#include "ui/BevelButton.h"
#include "ui/EditField.h"
#include "ui/Listbox.h"
#include "ui/PopupMenu.h"
#include "ui/PushButton.h"
#include "ui/Slider.h"
#include "ui/StaticText.h"
#include "ui/UpDownArrows.h"
#include "ui/Window.h"

namespace {
// The control whose own widget is `widget` (not one inside it), or null.
Control* OwnControl(QWidget* widget) {
  Control* control = Control::Of(widget);
  return control && control->Widget() == widget ? control : nullptr;
}

// "&Save" shows as "Save"; "&&" as "&".
QString WithoutMnemonic(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

// A push button or bevel button: a button whose press is the control's own press, so that it runs the Action
// once, at once, as a click does. A bevel toggle shows its pressed state as checked.
class ButtonInterface : public QAccessibleWidget {
 public:
  explicit ButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return WithoutMnemonic(static_cast<QAbstractButton*>(widget())->text());
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    Control* control = OwnControl(widget());
    if (auto* bevel = dynamic_cast<BevelButton*>(control)) {
      if (bevel->ButtonType() == BevelButton::Type::Toggle) {
        s.checkable = true;
        s.checked = bevel->Value();
      } else {
        s.pressed = bevel->Value();
      }
    } else if (auto* push = dynamic_cast<PushButton*>(control)) {
      s.defaultButton = push->Default();
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (Control* control = OwnControl(widget())) control->Press();
  }
};

// A window: a document window or a dialog, named by its title (Qt's default for a window).
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

  QAccessible::Role role() const override {
    const Window* window = Window::Owning(widget());
    return window && window->Frame() != Window::FrameType::Document ? QAccessible::Dialog : QAccessible::Window;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String("WindowFrame")) return new WindowInterface(widget);
  if (className == QLatin1String("QPushButton")) {
    Control* control = OwnControl(widget);
    if (dynamic_cast<PushButton*>(control) || dynamic_cast<BevelButton*>(control))
      return new ButtonInterface(static_cast<QAbstractButton*>(widget));
  }
  return nullptr;
}

std::string RoleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key ? key : std::to_string(int(role));
}

AccessibleView View(QWidget* widget) {
  AccessibleView view;
  QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  if (!iface) return view;
  view.Name = iface->text(QAccessible::Name).toStdString();
  view.Description = iface->text(QAccessible::Description).toStdString();
  view.Role = RoleName(iface->role());
  view.Checked = iface->state().checked;
  if (QAccessibleActionInterface* actions = iface->actionInterface())
    for (const QString& name : actions->actionNames()) view.Actions.push_back(name.toStdString());
  return view;
}

// The controls that a label names.
bool IsField(const Control& control) {
  return dynamic_cast<const EditField*>(&control) || dynamic_cast<const PopupMenu*>(&control) ||
         dynamic_cast<const Listbox*>(&control) || dynamic_cast<const Slider*>(&control) ||
         dynamic_cast<const UpDownArrows*>(&control);
}

// How far a label stands before a field, or -1 when it does not: on the same row ending left of the field, or
// above it, ending at most a row above and overlapping it across. A label on the left wins over one above.
constexpr int kNear = 40;
constexpr int kAboveWeight = 1000;
int LabelDistance(const Control& label, const Control& field) {
  const int labelRight = label.Left() + label.Width(), labelBottom = label.Top() + label.Height();
  const int fieldRight = field.Left() + field.Width(), fieldBottom = field.Top() + field.Height();
  const int middle = label.Top() + label.Height() / 2;
  if (labelRight <= field.Left() + 2 && middle >= field.Top() && middle <= fieldBottom)
    return field.Left() - labelRight <= kNear * 2 ? std::max(0, field.Left() - labelRight) : -1;
  if (labelBottom <= field.Top() + 2 && field.Top() - labelBottom <= kNear && label.Left() < fieldRight &&
      labelRight > field.Left())
    return kAboveWeight + std::max(0, field.Top() - labelBottom);
  return -1;
}
}  // namespace

namespace Accessible {

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

AccessibleView Of(const Control& control) { return View(control.Widget()); }

AccessibleView Of(const Window& window) { return View(window.Content() ? window.Content()->window() : nullptr); }

bool DoAction(const Control& control, const std::string& action) {
  QAccessibleInterface* iface = control.Widget() ? QAccessible::queryAccessibleInterface(control.Widget()) : nullptr;
  QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
  const QString name = QString::fromStdString(action);
  if (!actions || !actions->actionNames().contains(name)) return false;
  actions->doAction(name);
  return true;
}

void NameFields(const Window& window) {
  std::vector<const StaticText*> labels;
  for (const auto& control : window.Controls())
    if (auto* label = dynamic_cast<const StaticText*>(control.get()); label && !label->Text().empty())
      labels.push_back(label);
  for (const auto& control : window.Controls()) {
    if (!IsField(*control) || !control->Widget()) continue;
    const StaticText* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const StaticText* label : labels) {
      // Only a label beside it in the same group or page speaks for a field.
      if (label->Widget()->parentWidget() != control->Widget()->parentWidget()) continue;
      const int distance = LabelDistance(*label, *control);
      if (distance >= 0 && distance < bestDistance) {
        best = label;
        bestDistance = distance;
      }
    }
    auto* text = best ? qobject_cast<QLabel*>(best->Widget()) : nullptr;
    if (!text) continue;
    // A label names one buddy, which follows its text; a second field of the label (the arrows beside a field),
    // and a list, whose interface reads no buddy, take the text as their own name.
    if (!text->buddy()) text->setBuddy(control->Widget());
    if (text->buddy() != control->Widget() || dynamic_cast<const Listbox*>(control.get()))
      control->Widget()->setAccessibleName(text->text());
  }
}

}  // namespace Accessible
