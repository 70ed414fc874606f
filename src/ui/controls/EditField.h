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

struct EditFieldState {
  bool multiLine = false;
  bool readOnly = false;
  Align alignment = Align::Default;
  bool password = false;
  int limitText = 0;  // 0: no limit
  bool border = true;
  bool scrollbarVertical = false;
  bool operator==(const EditFieldState&) const = default;
};

class EditField : public ControlWithState<EditField, EditFieldState> {
 public:
  explicit EditField(const ControlSite& site);

  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const { return Now().readOnly; }
  void SetReadOnly(bool on);
  bool MultiLine() const { return Now().multiLine; }
  void SetMultiLine(bool on);
  Align Alignment() const { return Now().alignment; }
  void SetAlignment(Align alignment);
  bool Password() const { return Now().password; }
  void SetPassword(bool on);
  int LimitText() const { return Now().limitText; }
  void SetLimitText(int characters);  // 0: no limit
  bool Border() const { return Now().border; }
  void SetBorder(bool on);
  bool ScrollbarVertical() const { return Now().scrollbarVertical; }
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

  void ApplyHeld() override;

 private:
  friend ControlWithState;
  struct Typed {
    std::string text;
    int selStart = 0, selLength = 0;
    bool operator==(const Typed&) const = default;
  };
  void Show(const EditFieldState& was);
  Typed Held() const { return {Text(), SelStart(), SelLength()}; }
  void Hold(const Typed& typed);

  bool readOnlyHeld_ = false;  // read-only not yet told to the widget: the window holds it (ApplyHeld)
  class FocusWatch;
  void MakeWidget();
  void Select(int start, int length);
  void TextEdited();
  void SelectionMoved();
  void ApplyDesign();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* box_ = nullptr;
  bool writing_ = false;  // code is writing the text or the selection
  std::string lastText_;
  int lastSelStart_ = 0;
  int lastSelLength_ = 0;
};
