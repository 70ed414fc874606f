#pragma once
// ChoiceIndex: the chosen row of a list or pop-up menu (ListIndex, -1 for none) and the rules both keep as rows
// come and go. The widget's own selection moves while rows are inserted or removed; those moves are made quietly
// and the widget is then shown the index again, so that Change follows only real changes of the choice: inserting
// keeps the same row chosen, removing the chosen row leaves none chosen (and fires Change), removing one before
// it keeps the same row chosen.
#include <functional>
#include <utility>

class ChoiceIndex {
 public:
  // `show` puts the widget's selection to the index; `changed` fires the control's Change event.
  ChoiceIndex(std::function<void()> show, std::function<void()> changed)
      : show_(std::move(show)), changed_(std::move(changed)) {}

  int Value() const { return value_; }
  // While true, the widget's selection signals come from the layer's own changes and are ignored.
  bool Quiet() const { return quiet_; }

  // Runs a change of the widget that must not count as the user's.
  template <class F>
  void Quietly(F&& change) {
    const bool was = quiet_;
    quiet_ = true;
    try {
      change();
    } catch (...) {
      quiet_ = was;
      throw;
    }
    quiet_ = was;
  }

  // The widget reports `index` as chosen (by the user, or by code through the widget): Change when it is new.
  void Chosen(int index) {
    if (quiet_ || index == value_) return;
    value_ = index;
    changed_();
  }
  // Code sets the index, shown at once (then `shown` runs, if given), and Change fires: nothing when it is the
  // index already.
  void Set(int index, const std::function<void()>& shown = nullptr) {
    if (index == value_) return;
    value_ = index;
    Show();
    if (shown) shown();
    changed_();
  }
  // Sets the index without an event (a design value, or the chosen row moved by a reorder).
  void Keep(int index) {
    value_ = index;
    Show();
  }

  // `insert` puts a row in at `row`: the choice stays with its row.
  template <class F>
  void Insert(int row, F&& insert) {
    Quietly(insert);
    if (value_ >= row) ++value_;
    Show();
  }
  // `remove` takes row `row` out.
  template <class F>
  void Remove(int row, F&& remove) {
    Quietly(remove);
    const bool removedChosen = row == value_;
    if (removedChosen) value_ = -1;
    else if (row < value_) --value_;
    Show();
    if (removedChosen) changed_();
  }
  // `clear` takes every row out.
  template <class F>
  void Clear(F&& clear) {
    const bool hadChoice = value_ >= 0;
    Quietly(clear);
    value_ = -1;
    Show();
    if (hadChoice) changed_();
  }

  void Show() { Quietly(show_); }

 private:
  std::function<void()> show_;
  std::function<void()> changed_;
  int value_ = -1;
  bool quiet_ = false;
};
