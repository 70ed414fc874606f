#include "ui/window/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMetaEnum>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "ui/controls/BevelButton.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/window/Window.h"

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

// A button of the layer (push, bevel, check box, radio button): named by its caption, its press (or toggle) the
// control's own press. A client's action returns at once and the press follows from the event loop, as a click
// does: a handler that opens a modal dialog must not hold the client's call until the dialog is closed. A bevel
// toggle shows its pressed state as checked.
class ButtonInterface : public QAccessibleWidget {
 public:
  ButtonInterface(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

  // The caption it shows; one without a caption is named by its window after what stands beside it.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString caption = WithoutMnemonic(static_cast<QAbstractButton*>(widget())->text());
      if (!caption.isEmpty() || widget()->accessibleName().isEmpty()) return caption;
    }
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
    } else {
      s.checkable = true;
      s.checked = static_cast<QAbstractButton*>(widget())->isChecked();
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (Control* control = OwnControl(widget())) control->ApplyEnabledWithContainers();
    if (widget()->isEnabled()) names << OwnAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != OwnAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    QMetaObject::invokeMethod(
        widget(),
        [button = QPointer<QWidget>(widget())] {
          if (Control* control = button ? OwnControl(button) : nullptr) control->Press();
        },
        Qt::QueuedConnection);
  }

 private:
  QString OwnAction() const { return role() == QAccessible::PushButton ? pressAction() : toggleAction(); }
};

// What names a field: the label that says what it holds, the unit label after it, or a name its window gave it.
class FieldNaming : public QObject {
 public:
  static inline const QString kName = QStringLiteral("FieldNaming");  // found by name: the class has no meta-object
  explicit FieldNaming(QWidget* field) : QObject(field) { setObjectName(kName); }
  QPointer<QWidget> label, unit;
  QList<QPointer<QWidget>> labels;  // several labels read as one name, in order
  QString given;
  bool hasGiven = false;
};

FieldNaming* NamingOf(QWidget* field, bool make) {
  auto* naming = dynamic_cast<FieldNaming*>(field->findChild<QObject*>(FieldNaming::kName, Qt::FindDirectChildrenOnly));
  if (!naming && make) naming = new FieldNaming(field);
  return naming;
}

// The text a label or a caption shows, without the blanks that pad it.
QString ShownText(QWidget* widget) {
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title().simplified();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().simplified();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return WithoutMnemonic(button->text()).simplified();
  return {};
}

QString NameOf(const FieldNaming& naming) {
  QString name = naming.hasGiven ? naming.given : naming.label ? ShownText(naming.label) : QString();
  if (!naming.hasGiven && !naming.labels.isEmpty()) {
    QStringList texts;
    for (const QPointer<QWidget>& each : naming.labels)
      if (each) texts << ShownText(each);
    name = texts.join('-');
  }
  const QString unit = naming.unit ? ShownText(naming.unit) : QString();
  if (!unit.isEmpty()) name = name.isEmpty() ? unit : name + ' ' + unit;
  return name;
}

// The fields a label or unit names, kept on it, so that a change of its text renames them without a search through
// the window's objects.
class NamedFields : public QObject {
 public:
  static inline const QString kName = QStringLiteral("NamedFields");  // found by name: the class has no meta-object
  explicit NamedFields(QWidget* label) : QObject(label) { setObjectName(kName); }
  QList<QPointer<QWidget>> fields;
};

NamedFields* NamedBy(QWidget* label, bool make) {
  auto* named = dynamic_cast<NamedFields*>(label->findChild<QObject*>(NamedFields::kName, Qt::FindDirectChildrenOnly));
  if (!named && make) named = new NamedFields(label);
  return named;
}

void MarkNaming(QWidget* label, QWidget* field) {
  if (!label) return;
  NamedFields* named = NamedBy(label, true);
  if (!named->fields.contains(field)) named->fields.append(field);
}

void ApplyName(QWidget* field) {
  FieldNaming* naming = NamingOf(field, false);
  if (!naming) return;
  MarkNaming(naming->label, field);
  MarkNaming(naming->unit, field);
  for (const QPointer<QWidget>& each : naming->labels) MarkNaming(each, field);
  field->setAccessibleName(NameOf(*naming));
}

// An edit field's line: its name and description as every control's, its text as its value, read-only when the
// user cannot type into it. Text written through the interface is typed in, as the user would type it (the
// selected range replaced), so the field raises the same events as for typing.
class LineInterface : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
 public:
  explicit LineInterface(QLineEdit* line) : QAccessibleWidget(line, QAccessible::EditableText) {}

  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && !Line()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    Type(0, int(Line()->text().size()), text);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = Line()->isReadOnly();
    s.editable = !s.readOnly;
    s.selectableText = true;
    s.passwordEdit = Line()->echoMode() != QLineEdit::Normal;
    return s;
  }

  // ---- text
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && Line()->hasSelectedText()) {
      *start = Line()->selectionStart();
      *end = Line()->selectionEnd();
    }
  }
  int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Line()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Line()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Line()->cursorPosition(); }
  void setCursorPosition(int position) override { Line()->setCursorPosition(position); }
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return int(Line()->text().size()); }
  QRect characterRect(int offset) const override {
    const QFontMetrics metrics = Line()->fontMetrics();
    const QString shown = Line()->displayText();
    const QRect area = Line()->contentsRect();
    const int x = area.left() + metrics.horizontalAdvance(shown.left(offset));
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    const QRect local(x, top, metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return QRect(Line()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override { Line()->setCursorPosition(start); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // ---- editing
  void deleteText(int start, int end) override { Type(start, end, {}); }
  void insertText(int offset, const QString& text) override { Type(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override { Type(start, end, text); }

 private:
  QString Shown() const { return Line()->echoMode() == QLineEdit::Normal ? Line()->text() : Line()->displayText(); }

  void Type(int start, int end, const QString& text) {
    QLineEdit* line = Line();
    if (Control* control = Control::Of(line)) control->ApplyEnabledWithContainers();
    if (line->isReadOnly() || !line->isEnabled()) return;
    const int size = int(line->text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    if (end > start)
      line->setSelection(start, end - start);
    else
      line->setCursorPosition(start);
    if (text.isEmpty() && end > start)
      line->del();
    else
      line->insert(text);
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
  Control* control = OwnControl(widget);
  if (!control) return nullptr;
  if (className == QLatin1String("QPushButton") &&
      (dynamic_cast<PushButton*>(control) || dynamic_cast<BevelButton*>(control)))
    return new ButtonInterface(static_cast<QAbstractButton*>(widget), QAccessible::PushButton);
  if (className == QLatin1String("QCheckBox") && dynamic_cast<CheckBox*>(control))
    return new ButtonInterface(static_cast<QAbstractButton*>(widget), QAccessible::CheckBox);
  if (className == QLatin1String("QRadioButton") && dynamic_cast<RadioButton*>(control))
    return new ButtonInterface(static_cast<QAbstractButton*>(widget), QAccessible::RadioButton);
  if (className == QLatin1String("QLineEdit") && dynamic_cast<EditField*>(control))
    return new LineInterface(static_cast<QLineEdit*>(widget));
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
  view.Value = iface->text(QAccessible::Value).toStdString();
  view.Role = RoleName(iface->role());
  const QAccessible::State state = iface->state();
  view.Checked = state.checked;
  view.ReadOnly = state.readOnly;
  view.Editable = state.editable;
  view.Focused = state.focused;
  if (QAccessibleActionInterface* actions = iface->actionInterface())
    for (const QString& name : actions->actionNames()) view.Actions.push_back(name.toStdString());
  return view;
}

// The controls that a label names; the arrows beside a field are named as that field.
bool IsField(const Control& control) {
  return dynamic_cast<const EditField*>(&control) || dynamic_cast<const PopupMenu*>(&control) ||
         dynamic_cast<const Listbox*>(&control) || dynamic_cast<const Slider*>(&control);
}

// The page a control stands on: its panel page or window, through the group boxes around it (a caption-less box
// may hold the labels of fields outside it).
std::pair<const Control*, int> PlaceOf(const Control& control) {
  const Control* at = &control;
  while (at->Container() && dynamic_cast<const GroupBox*>(at->Container())) at = at->Container();
  return {at->Container(), at->Container() ? at->Page() : -1};
}

bool MiddleBeside(const Control& label, const Control& field) {
  const int middle = label.Top() + label.Height() / 2;
  return middle >= field.Top() && middle <= field.Top() + field.Height();
}

// A label that is only marks ("〜", "-") says nothing of what a field holds.
bool SaysSomething(const QString& text) {
  for (const QChar c : text)
    if (c.isLetterOrNumber()) return true;
  return false;
}

// How far a unit label stands after a field on its row (past the arrows beside it), or -1.
constexpr int kUnitGap = 24;
int UnitDistance(const Control& label, const Control& field) {
  const int fieldRight = field.Left() + field.Width();
  if (label.Left() < fieldRight - 2 || label.Left() - fieldRight > kUnitGap || !MiddleBeside(label, field)) return -1;
  return std::max(0, label.Left() - fieldRight);
}

// How far a label stands before a field, or -1 when it does not: on the same row ending left of the field, or
// above it, ending at most a row above and overlapping it across. A near label on the left wins over one above (a
// page's title above the first row); a far one on the left only over a farther one above.
constexpr int kNear = 40;
int LabelDistance(const Control& label, const Control& field, bool leftOnly) {
  const int labelRight = label.Left() + label.Width(), labelBottom = label.Top() + label.Height();
  const int fieldRight = field.Left() + field.Width();
  if (labelRight <= field.Left() + 2 && MiddleBeside(label, field)) {
    const int gap = std::max(0, field.Left() - labelRight);
    return gap <= kNear ? gap : gap <= kNear * 2 ? gap * 2 : -1;
  }
  if (!leftOnly && labelBottom <= field.Top() + 2 && field.Top() - labelBottom <= kNear && label.Left() < fieldRight &&
      labelRight > field.Left())
    return kNear + 2 * std::max(0, field.Top() - labelBottom) + 1;
  return -1;
}

// A caption that can stand as a field's label: a button's on the field's left (the clearance row's button).
bool IsCaption(const Control& control) {
  return dynamic_cast<const PushButton*>(&control) || dynamic_cast<const BevelButton*>(&control) ||
         dynamic_cast<const CheckBox*>(&control) || dynamic_cast<const RadioButton*>(&control);
}

// A radio button or check box that shows no caption: what stands after it says what it chooses.
bool IsBareChoice(const Control& control) {
  return (dynamic_cast<const RadioButton*>(&control) || dynamic_cast<const CheckBox*>(&control)) &&
         !SaysSomething(ShownText(control.Widget()));
}

// How far a label, a caption or a box of labels stands after a choice on its row, or -1.
int AfterDistance(const Control& label, const Control& choice) {
  const int choiceRight = choice.Left() + choice.Width();
  if (label.Left() < choiceRight - 2 || label.Left() - choiceRight > kNear) return -1;
  if (!MiddleBeside(label, choice) && !MiddleBeside(choice, label)) return -1;
  return std::max(0, label.Left() - choiceRight);
}

// The labels a caption-less box holds, top to bottom.
QList<QPointer<QWidget>> LabelsIn(const Window& window, const Control& box) {
  std::vector<const Control*> inside;
  for (const auto& control : window.Controls())
    if (control->Container() == &box && dynamic_cast<const StaticText*>(control.get()) && control->Widget() &&
        SaysSomething(ShownText(control->Widget())))
      inside.push_back(control.get());
  std::sort(inside.begin(), inside.end(), [](const Control* a, const Control* b) {
    return std::pair(a->Top(), a->Left()) < std::pair(b->Top(), b->Left());
  });
  QList<QPointer<QWidget>> labels;
  for (const Control* label : inside) labels << label->Widget();
  return labels;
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

void Adopt(QWidget* widget) {
  if (!qobject_cast<QLineEdit*>(widget)) return;  // the one kind that speaks to clients while it is built
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface && !dynamic_cast<LineInterface*>(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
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

bool SetText(const Control& control, const std::string& text) {
  QAccessibleInterface* iface = control.Widget() ? QAccessible::queryAccessibleInterface(control.Widget()) : nullptr;
  if (!iface || !iface->state().editable) return false;
  iface->setText(QAccessible::Value, QString::fromStdString(text));
  return true;
}

void NameField(const Control& field, const std::string& name, const Control* unit) {
  if (!field.Widget()) return;
  FieldNaming* naming = NamingOf(field.Widget(), true);
  naming->given = QString::fromStdString(name);
  naming->hasGiven = true;
  naming->unit = unit ? unit->Widget() : nullptr;
  ApplyName(field.Widget());
}

void NameFields(const Window& window) {
  std::vector<const Control*> labels, captions, fields, arrows, bare, boxes;
  for (const auto& control : window.Controls()) {
    if (!control->Widget()) continue;
    if (IsBareChoice(*control)) {
      bare.push_back(control.get());
    } else if (auto* box = dynamic_cast<const GroupBox*>(control.get()); box && box->Caption().empty()) {
      boxes.push_back(box);
    } else if (auto* label = dynamic_cast<const StaticText*>(control.get())) {
      if (SaysSomething(ShownText(label->Widget()))) labels.push_back(label);
    } else if (IsCaption(*control)) {
      if (SaysSomething(ShownText(control->Widget()))) captions.push_back(control.get());
    } else if (IsField(*control)) {
      fields.push_back(control.get());
    } else if (dynamic_cast<const UpDownArrows*>(control.get())) {
      arrows.push_back(control.get());
    }
  }
  // Each control's page, found once: the search below asks it for every pair of a field and a label.
  std::unordered_map<const Control*, std::pair<const Control*, int>> places;
  for (const auto& control : window.Controls())
    if (control->Widget()) places.emplace(control.get(), PlaceOf(*control));
  const auto sameParent = [&places](const Control& a, const Control& b) {
    const auto placeA = places.find(&a), placeB = places.find(&b);
    return placeA != places.end() && placeB != places.end() && placeA->second == placeB->second;
  };
  // The nearest control of `from` that `distance` finds (>= 0) for the control, in its group or page.
  auto nearest = [&sameParent](const std::vector<const Control*>& from, const Control& control, auto distance) {
    const Control* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Control* each : from) {
      if (!sameParent(*each, control)) continue;
      const int d = distance(*each, control);
      if (d >= 0 && d < bestDistance) {
        best = each;
        bestDistance = d;
      }
    }
    return best;
  };

  // First the units: the label just after a field on its row. A unit speaks for that field only.
  std::map<const Control*, const Control*> unitOf;
  std::vector<const Control*> units;
  for (const Control* field : fields)
    if (const Control* unit = nearest(labels, *field, UnitDistance)) {
      unitOf[field] = unit;
      units.push_back(unit);
    }
  std::vector<const Control*> names;
  for (const Control* label : labels)
    if (std::find(units.begin(), units.end(), label) == units.end()) names.push_back(label);

  std::map<const Control*, const Control*> labelOf;
  for (const Control* field : fields) {
    if (NamingOf(field->Widget(), true)->hasGiven) continue;
    const Control* label = nearest(names, *field, [](const Control& l, const Control& f) {
      return LabelDistance(l, f, false);
    });
    const Control* caption = nearest(captions, *field, [](const Control& c, const Control& f) {
      return LabelDistance(c, f, true);
    });
    if (caption && (!label || LabelDistance(*caption, *field, true) < LabelDistance(*label, *field, false)))
      label = caption;
    if (label) labelOf[field] = label;
  }
  for (const Control* field : fields) {
    FieldNaming* naming = NamingOf(field->Widget(), true);
    if (naming->hasGiven) continue;
    const Control* label = labelOf.count(field) ? labelOf[field] : nullptr;
    // A second field of a row (the same value in another unit) is named by the row's label, beyond the unit of
    // the field before it.
    if (!label)
      for (const auto& [before, unit] : unitOf) {
        const int gap = field->Left() - (unit->Left() + unit->Width());
        if (before != field && labelOf.count(before) && sameParent(*unit, *field) && MiddleBeside(*unit, *field) &&
            gap >= -2 && gap <= kNear * 2)
          label = labelOf[before];
      }
    // A field with no label of its own is named by the heading of its group.
    if (!label)
      if (auto* group = dynamic_cast<const GroupBox*>(field->Container()); group && !group->Caption().empty())
        label = group;
    naming->label = label ? label->Widget() : nullptr;
    naming->unit = unitOf.count(field) ? unitOf[field]->Widget() : nullptr;
    if (auto* text = label ? qobject_cast<QLabel*>(label->Widget()) : nullptr; text && !text->buddy())
      text->setBuddy(field->Widget());
    ApplyName(field->Widget());
  }

  // Arrows take the name of the field they step, just on their left; arrows alone take a label's.
  for (const Control* step : arrows) {
    FieldNaming* naming = NamingOf(step->Widget(), true);
    if (naming->hasGiven) continue;
    const Control* field = nearest(fields, *step, [](const Control& f, const Control& a) {
      const int gap = a.Left() - (f.Left() + f.Width());
      return gap >= -2 && gap <= kUnitGap && MiddleBeside(a, f) ? std::max(0, gap) : -1;
    });
    if (field) {
      const FieldNaming* stepped = NamingOf(field->Widget(), false);
      naming->hasGiven = stepped->hasGiven;
      naming->given = stepped->given;
      naming->label = stepped->label;
      naming->unit = stepped->unit;
    } else if (const Control* label = nearest(names, *step, [](const Control& l, const Control& a) {
                 return LabelDistance(l, a, false);
               })) {
      naming->label = label->Widget();
    }
    ApplyName(step->Widget());
  }

  // A choice without a caption is named by the label or caption just after it, or by the labels of the
  // caption-less box after it read together ("K12-K21").
  std::vector<const Control*> after = names;
  after.insert(after.end(), captions.begin(), captions.end());
  for (const Control* choice : bare) {
    FieldNaming* naming = NamingOf(choice->Widget(), true);
    if (naming->hasGiven) continue;
    const Control* label = nearest(after, *choice, AfterDistance);
    const Control* box = nearest(boxes, *choice, AfterDistance);
    if (box && (!label || AfterDistance(*box, *choice) <= AfterDistance(*label, *choice)))
      naming->labels = LabelsIn(window, *box);
    else
      naming->label = label ? label->Widget() : nullptr;
    ApplyName(choice->Widget());
  }
}

void Replaced(QWidget* old, QWidget* widget) {
  FieldNaming* naming = NamingOf(old, false);
  if (!naming) return;
  naming->setParent(widget);
  ApplyName(widget);
}

void LabelChanged(const Control& label) {
  QWidget* changed = label.Widget();
  NamedFields* named = changed ? NamedBy(changed, false) : nullptr;
  if (!named) return;
  // A field named by it once and since by another label is named anew all the same, as its own naming says.
  const QList<QPointer<QWidget>> fields = named->fields;
  for (const QPointer<QWidget>& field : fields)
    if (field) ApplyName(field);
}

}  // namespace Accessible
