/*
 * Stacks two arrow buttons in a margin-free column on one widget, and each button's click fires Up
 * or Down. The kept state sets only whether the buttons take focus.
 */
#include "ui/controls/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

UpDownArrows::UpDownArrows(const ControlSite& site)
    : ControlWithState(site), up_(new QToolButton), down_(new QToolButton) {
  auto* pair = new QWidget;
  auto* column = new QVBoxLayout(pair);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (auto [button, arrow, name, shown] : {std::tuple{up_, Qt::UpArrow, "up", "上矢印"},
                                             std::tuple{down_, Qt::DownArrow, "down", "下矢印"}}) {
    button->setArrowType(arrow);
    button->setObjectName(name);
    button->setAccessibleName(QString::fromUtf8(shown));  // what a person sees on it
    // Because both buttons expand, they split the control's height between them.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(button);
  }
  Attach(pair);
  // Show ignores the earlier state, so calling it here applies the initial focus setting.
  Show(Now());
  QObject::connect(up_, &QToolButton::clicked, Context(), [this] { Fire(Up, "Up"); });
  QObject::connect(down_, &QToolButton::clicked, Context(), [this] { Fire(Down, "Down"); });
}

void UpDownArrows::SetAcceptFocus(bool on) {
  ChangeState([&](UpDownArrowsState& state) { state.acceptFocus = on; });
}

void UpDownArrows::Show(const UpDownArrowsState&) {
  // Without focus, the arrows stay out of the Tab order and a click does not move focus to them.
  for (QToolButton* button : {up_, down_}) button->setFocusPolicy(Now().acceptFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void UpDownArrows::PushUp() { Click(up_); }
void UpDownArrows::PushDown() { Click(down_); }
