#pragma once
// EditField: a text field, single-line or multi-line (MultiLine is a design value). Setting Text by code fires
// TextChange as typing does, unless the text is unchanged; SelChange follows the user's caret and selection moves,
// not code writing the text or the selection. KeyDown runs before a key takes effect; true swallows the key.
#include <functional>
#include <string>

#include "ui/controls/Align.h"
#include "ui/window/Control.h"

class QLineEdit;
class QPlainTextEdit;

class EditField : public Control {
 public:
  explicit EditField(const ControlSite& site);

  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);
  bool MultiLine() const { return box_ != nullptr; }
  void SetMultiLine(bool on);
  Align Alignment() const { return alignment_; }
  void SetAlignment(Align alignment);
  bool Password() const { return password_; }
  void SetPassword(bool on);
  int LimitText() const { return limitText_; }
  void SetLimitText(int characters);  // 0: no limit
  bool Border() const { return border_; }
  void SetBorder(bool on);
  bool ScrollbarVertical() const { return scrollbarVertical_; }
  void SetScrollbarVertical(bool on);

  int SelStart() const;
  int SelLength() const;
  std::string SelText() const;
  void SetSelStart(int start);
  void SetSelLength(int length);
  void SetSelText(const std::string& text);  // replaces the selection (a text change)

  std::function<void()> TextChange;
  std::function<void()> SelChange;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<bool(const std::string& key)> KeyDown;

  bool KeyPressed(const std::string& key) override;
  bool TakesReturn() const override { return MultiLine(); }

  std::function<void()> Snapshot() override;
  void ApplyHeld() override;

 private:
  bool readOnlyHeld_ = false;  // read-only not yet told to the widget: the window holds it (ApplyHeld)
  class FocusWatch;
  void MakeWidget(bool multiLine);
  void Select(int start, int length);
  void TextEdited();
  void SelectionMoved();
  void ApplyDesign();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* box_ = nullptr;
  bool readOnly_ = false;
  Align alignment_ = Align::Default;
  bool password_ = false;
  int limitText_ = 0;
  bool border_ = true;
  bool scrollbarVertical_ = false;
  bool writing_ = false;  // code is writing the text or the selection
  std::string lastText_;
  int lastSelStart_ = 0;
  int lastSelLength_ = 0;
};
