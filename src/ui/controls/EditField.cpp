#include "ui/controls/EditField.h"

#include <algorithm>

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/window/Window.h"

namespace {
// A one-line field shows a line break of a pasted or written text as a blank; it holds what it shows, so that a
// line break can never hide in its text ("100\n200" becomes "100 200", which no number check takes). CR LF is one
// break, as are a lone CR, LF and the Unicode line and paragraph separators.
QString OneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar breakChar : {QChar(u'\r'), QChar(u'\n'), QChar(u'\u0085'), QChar(QChar::LineSeparator),
                          QChar(QChar::ParagraphSeparator)})
    text.replace(breakChar, QChar(u' '));
  return text;
}
}  // namespace

// Turns the widget's focus changes into GotFocus and LostFocus (not those of a window or menu going by).
class EditField::FocusWatch : public QObject {
 public:
  FocusWatch(EditField& field, QObject* parent) : QObject(parent), field_(field) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (event->type() == QEvent::FocusIn)
      field_.Fire(field_.GotFocus, "GotFocus");
    else
      field_.Fire(field_.LostFocus, "LostFocus");
    return false;
  }

 private:
  EditField& field_;
};

EditField::EditField(const ControlSite& site) : ControlWithState(site) { MakeWidget(); }

void EditField::MakeWidget() {
  const std::string text = line_ || box_ ? Text() : std::string();
  line_ = nullptr;
  box_ = nullptr;
  QWidget* widget;
  if (Now().multiLine) {
    box_ = new QPlainTextEdit;
    box_->setPlainText(QString::fromStdString(text));
    QObject::connect(box_, &QPlainTextEdit::textChanged, Context(), [this] { TextEdited(); });
    QObject::connect(box_, &QPlainTextEdit::cursorPositionChanged, Context(), [this] { SelectionMoved(); });
    QObject::connect(box_, &QPlainTextEdit::selectionChanged, Context(), [this] { SelectionMoved(); });
    widget = box_;
  } else {
    line_ = new QLineEdit;
    line_->setText(OneLine(QString::fromStdString(text)));
    QObject::connect(line_, &QLineEdit::textChanged, Context(), [this] { TextEdited(); });
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, Context(), [this] { SelectionMoved(); });
    QObject::connect(line_, &QLineEdit::selectionChanged, Context(), [this] { SelectionMoved(); });
    widget = line_;
  }
  widget->installEventFilter(new FocusWatch(*this, Context()));
  Attach(widget);
  lastText_ = Text();
  lastSelStart_ = SelStart();
  lastSelLength_ = SelLength();
  ApplyDesign();
}

void EditField::ApplyDesign() {
  const EditFieldState& state = Now();
  const Qt::Alignment horizontal = state.alignment == Align::Center  ? Qt::AlignHCenter
                                   : state.alignment == Align::Right ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
  // Read-only changes the widget's cursor, which the window system is told at once: a window opened again in place
  // that puts the field back as built and opens it read-only again tells it once, at the end.
  readOnlyHeld_ = Owner().Holding();
  if (readOnlyHeld_) Owner().SomethingHeld();
  if (line_) {
    if (!readOnlyHeld_) line_->setReadOnly(state.readOnly);
    line_->setAlignment(horizontal | Qt::AlignVCenter);
    line_->setEchoMode(state.password ? QLineEdit::Password : QLineEdit::Normal);
    line_->setMaxLength(state.limitText > 0 ? state.limitText : 32767);
    line_->setFrame(state.border);
  } else {
    if (!readOnlyHeld_) box_->setReadOnly(state.readOnly);
    QTextOption option = box_->document()->defaultTextOption();
    option.setAlignment(horizontal);
    box_->document()->setDefaultTextOption(option);
    box_->setFrameShape(state.border ? QFrame::StyledPanel : QFrame::NoFrame);
    box_->setVerticalScrollBarPolicy(state.scrollbarVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

void EditField::ApplyHeld() {
  if (!readOnlyHeld_) return;
  readOnlyHeld_ = false;
  if (line_)
    line_->setReadOnly(Now().readOnly);
  else
    box_->setReadOnly(Now().readOnly);
}

std::string EditField::Text() const {
  return (line_ ? line_->text() : box_->toPlainText()).toStdString();
}

void EditField::SetText(const std::string& text) {
  const QString written = line_ ? OneLine(QString::fromStdString(text)) : QString::fromStdString(text);
  if (written.toStdString() == Text()) return;
  writing_ = true;
  if (line_)
    line_->setText(written);
  else
    box_->setPlainText(QString::fromStdString(text));
  writing_ = false;
  lastSelStart_ = SelStart();
  lastSelLength_ = SelLength();
  // TextChange comes from the widget's change signal, as for typing.
}

void EditField::TextEdited() {
  // Whatever put a line break into a one-line field (a paste, a drop, an input method, an assistive tool), it is
  // replaced at once; the replacement's own change signal then reports the text as it stays.
  if (line_) {
    const QString shown = line_->text();
    const QString one = OneLine(shown);
    if (one != shown) {
      const int caret = line_->cursorPosition();
      line_->setText(one);
      line_->setCursorPosition(caret);
      return;
    }
  }
  const std::string now = Text();
  if (now == lastText_) return;
  lastText_ = now;
  Fire(TextChange, "TextChange");
}

void EditField::SelectionMoved() {
  if (writing_) return;
  const int start = SelStart();
  const int length = SelLength();
  if (start == lastSelStart_ && length == lastSelLength_) return;
  lastSelStart_ = start;
  lastSelLength_ = length;
  Fire(SelChange, "SelChange");
}

bool EditField::KeyPressed(const std::string& key) {
  if (!KeyDown) return false;
  return FireBool([&] { return KeyDown(key); }, "KeyDown");
}

void EditField::SetReadOnly(bool on) {
  ChangeState([&](EditFieldState& state) { state.readOnly = on; });
}
void EditField::SetMultiLine(bool on) {
  ChangeState([&](EditFieldState& state) { state.multiLine = on; });
}
void EditField::SetAlignment(Align alignment) {
  ChangeState([&](EditFieldState& state) { state.alignment = alignment; });
}
void EditField::SetPassword(bool on) {
  ChangeState([&](EditFieldState& state) { state.password = on; });
}
void EditField::SetLimitText(int characters) {
  ChangeState([&](EditFieldState& state) { state.limitText = characters; });
}
void EditField::SetBorder(bool on) {
  ChangeState([&](EditFieldState& state) { state.border = on; });
}
void EditField::SetScrollbarVertical(bool on) {
  ChangeState([&](EditFieldState& state) { state.scrollbarVertical = on; });
}

// One line or several is a widget of another kind: made anew, with the text it had.
void EditField::Show(const EditFieldState& was) {
  if (was.multiLine != Now().multiLine)
    MakeWidget();
  else
    ApplyDesign();
}

// ---------------------------------------------------------------- selection

int EditField::SelStart() const {
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return box_->textCursor().selectionStart();
}

int EditField::SelLength() const {
  if (line_) return line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
  const QTextCursor cursor = box_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

std::string EditField::SelText() const {
  if (line_) return line_->selectedText().toStdString();
  return box_->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
}

void EditField::Select(int start, int length) {
  const int size = static_cast<int>(line_ ? line_->text().size() : box_->toPlainText().size());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  writing_ = true;
  if (line_) {
    if (length > 0)
      line_->setSelection(start, length);
    else {
      line_->deselect();
      line_->setCursorPosition(start);
    }
  } else {
    QTextCursor cursor = box_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box_->setTextCursor(cursor);
  }
  writing_ = false;
  lastSelStart_ = SelStart();
  lastSelLength_ = SelLength();
}

void EditField::SetSelStart(int start) { Select(start, 0); }
void EditField::SetSelLength(int length) { Select(SelStart(), length); }

void EditField::SetSelText(const std::string& text) {
  const int start = SelStart();
  // Qt counts UTF-16 units: splice in QString terms.
  QString whole = QString::fromStdString(Text());
  whole.replace(start, SelLength(), QString::fromStdString(text));
  SetText(whole.toStdString());
  Select(start + static_cast<int>(QString::fromStdString(text).size()), 0);
}

// Written afresh also when only the edits behind the text differ, so that no undo reaches what was typed before.
void EditField::Hold(const Typed& typed) {
  const bool edited = line_ ? line_->isUndoAvailable() || line_->isRedoAvailable()
                            : box_->document()->isUndoAvailable() || box_->document()->isRedoAvailable();
  if (edited || Text() != typed.text) {
    writing_ = true;
    if (line_)
      line_->setText(QString::fromStdString(typed.text));
    else
      box_->setPlainText(QString::fromStdString(typed.text));
    writing_ = false;
  }
  lastText_ = Text();
  if (SelStart() != typed.selStart || SelLength() != typed.selLength) Select(typed.selStart, typed.selLength);
  lastSelStart_ = SelStart();
  lastSelLength_ = SelLength();
}
