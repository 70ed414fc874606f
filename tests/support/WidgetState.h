#pragma once
// Everything Qt can say of a window's widgets, one line per fact, so that two windows alike give the same text
// whatever setters their controls have: for the window's frame and each control's widget in the window's order,
// every property its meta-object lists, what its accessibility interface says, and for a list or pop-up every cell
// of its model under the common roles with the selection; then the focus chain. Nothing is listed by hand, so a
// state a new setter leaves in a widget shows. What is only painted (a rectangle's colours) or has no widget (a
// timer) does not: the hand-written descriptions beside it in the tests cover those.
// Qt's inner parts (a field's viewport, a tab panel's bar, a pop-up's list) are not read: they lay themselves out
// when next shown or painted, so their sizes and scroll steps read now depend on what was shown last.
// It moves nothing: compare where Tab stops with TabStops.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDebug>
#include <QItemSelectionModel>
#include <QMetaProperty>
#include <QTableView>
#include <QWidget>
#include <cstring>
#include <set>
#include <string>

#include "ui/window/Control.h"
#include "ui/window/Window.h"

namespace WidgetStateDetail {
// Properties that differ between two windows alike for reasons of no concern to the user:
inline const std::set<std::string>& IgnoredOnTheFrame() {
  // The frame's place on the screen: a renewed window keeps it, a new one is placed by the system.
  static const std::set<std::string> names = {"pos", "x", "y", "geometry", "frameGeometry", "normalGeometry"};
  return names;
}
inline const std::set<std::string>& IgnoredEverywhere() {
  // What a layout would ask a widget for: a pop-up menu keeps the hint it worked out from the items it first showed,
  // and the program places every control itself, so no layout asks. The area of a widget's inner parts: Qt shows
  // them only once the page that holds them has been shown, so a page the user saw in the last use counts them and
  // a new window's does not until then.
  static const std::set<std::string> names = {"sizeHint", "minimumSizeHint", "childrenRect", "childrenRegion"};
  return names;
}
inline const std::set<std::string>& IgnoredWhileHeld() {
  // While a renew holds them back the widgets' enabled states (and a list's corner button's, which follows its
  // list's), the focus and the window's title are not yet the controls' and the window's.
  static const std::set<std::string> names = {"enabled", "focus", "isActiveWindow", "cornerButtonEnabled",
                                              "windowTitle"};
  return names;
}

inline std::string Text(const QVariant& value) {
  QString text;
  QDebug(&text).nospace() << value;
  return text.replace('\n', "\\n").replace('\r', "\\r").toStdString();
}

inline std::string Name(const QWidget* widget, const QWidget* frame) {
  if (widget == frame) return "window";
  if (const Control* control = Control::Of(const_cast<QWidget*>(widget)); control && control->Widget() == widget)
    return control->FullName();
  const QWidget* parent = widget->parentWidget();
  int same = 0;
  for (const QObject* sibling : parent->children()) {
    if (sibling == widget) break;
    if (sibling->isWidgetType() && sibling->metaObject() == widget->metaObject()) ++same;
  }
  return Name(parent, frame) + "/" + widget->metaObject()->className() + "[" + std::to_string(same) + "]";
}

inline void Model(std::string& out, const std::string& name, const QAbstractItemView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  static const int roles[] = {Qt::DisplayRole,        Qt::EditRole,       Qt::ToolTipRole,
                              Qt::FontRole,           Qt::TextAlignmentRole, Qt::BackgroundRole,
                              Qt::ForegroundRole,     Qt::CheckStateRole, Qt::AccessibleTextRole,
                              Qt::AccessibleDescriptionRole};
  const int rows = model->rowCount(view.rootIndex());
  const int columns = model->columnCount(view.rootIndex());
  out += name + " model " + std::to_string(rows) + "x" + std::to_string(columns) + "\n";
  for (int column = 0; column < columns; ++column)
    for (int role : roles)
      if (QVariant v = model->headerData(column, Qt::Horizontal, role); v.isValid())
        out += name + " heading " + std::to_string(column) + " role " + std::to_string(role) + " " + Text(v) + "\n";
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const QModelIndex cell = model->index(row, column, view.rootIndex());
      for (int role : roles)
        if (QVariant v = cell.data(role); v.isValid())
          out += name + " cell " + std::to_string(row) + "/" + std::to_string(column) + " role " +
                 std::to_string(role) + " " + Text(v) + "\n";
    }
  if (const QItemSelectionModel* selection = view.selectionModel()) {
    out += name + " current " + std::to_string(selection->currentIndex().row()) + "/" +
           std::to_string(selection->currentIndex().column()) + " selected";
    for (const QModelIndex& cell : selection->selectedIndexes())
      out += " " + std::to_string(cell.row()) + "/" + std::to_string(cell.column());
    out += "\n";
  }
}

inline void Describe(std::string& out, const QWidget* widget, const QWidget* frame, bool held) {
  const std::string name = Name(widget, frame);
  const QMetaObject* meta = widget->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    const std::string key = property.name();
    if (widget == frame && IgnoredOnTheFrame().count(key)) continue;
    if (IgnoredEverywhere().count(key)) continue;
    if (held && IgnoredWhileHeld().count(key)) continue;
    out += name + " ." + key + " " + Text(property.read(widget)) + "\n";
  }
  if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))) {
    QAccessible::State state = face->state();
    if (held) state.disabled = state.focused = state.active = 0;
    quint64 bits = 0;
    std::memcpy(&bits, &state, sizeof bits < sizeof state ? sizeof bits : sizeof state);
    const bool titleHeld = held && widget == frame;
    out += name + " accessible " + (titleHeld ? "" : face->text(QAccessible::Name).toStdString()) + " | " +
           face->text(QAccessible::Description).toStdString() + " | " + std::to_string(int(face->role())) + " | " +
           std::to_string(bits) + " | " + face->text(QAccessible::Value).toStdString() + "\n";
  }
  if (auto* view = qobject_cast<const QAbstractItemView*>(widget)) Model(out, name, *view);
  if (auto* popup = qobject_cast<const QComboBox*>(widget)) Model(out, name, *popup->view());
}
}  // namespace WidgetStateDetail

// `held`: the window is being renewed and holds its widgets' enabled states and the focus back.
inline std::string WidgetState(const Window& window, bool held = false) {
  const QWidget* frame = window.Content()->window();
  std::string out;
  WidgetStateDetail::Describe(out, frame, frame, held);
  for (const auto& control : window.Controls())
    if (const QWidget* widget = control->Widget()) WidgetStateDetail::Describe(out, widget, frame, held);
  // The focus chain among the widgets Tab can reach: where the others stand in it matters to no one, and a field
  // whose widget was replaced (one line made several) stands in a new place among them.
  out += "focus chain";
  for (const QWidget* each = frame->nextInFocusChain(); each && each != frame; each = each->nextInFocusChain())
    if (each->focusPolicy() & Qt::TabFocus) out += " " + WidgetStateDetail::Name(each, frame);
  out += "\n";
  return out;
}

// The laid-out column widths of each list that shows, one line a list: no property of the view tells them, and a
// list not yet shown has not laid its columns out over its own width.
inline std::string ShownColumnWidths(const Window& window) {
  std::string out;
  for (const auto& control : window.Controls())
    if (const auto* table = qobject_cast<const QTableView*>(control->Widget()); table && table->isVisible()) {
      out += control->FullName() + ": columns";
      for (int column = 0; column < table->model()->columnCount(); ++column)
        out += " " + std::to_string(table->columnWidth(column));
      out += "\n";
    }
  return out;
}
