#pragma once
// PopupMenu: a pop-up menu of text items with one chosen item, ListIndex, or none (-1). Change follows every change
// of ListIndex, by the user or by code, once; assigning the index it has fires nothing, and an index outside the
// items changes nothing. Adding items never chooses one; removing the chosen item leaves none chosen (and fires
// Change); removing an item before it keeps the same item chosen.
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/ChoiceIndex.h"
#include "ui/window/Control.h"

class QComboBox;
class PopupModel;

// The items and the choice are what the user and the rows' methods change, kept by the model and the combo box;
// code sets nothing else of a pop-up menu.
struct PopupMenuState {
  bool operator==(const PopupMenuState&) const = default;
};

class PopupMenu : public ControlWithState<PopupMenu, PopupMenuState> {
 public:
  explicit PopupMenu(const ControlSite& site);

  // The design items, one a line (see DesignLines). Replaces the items and chooses the first, as a design does,
  // without an event: it belongs to the window's design, before events are bound.
  void SetInitialValue(const std::string& text);

  int ListIndex() const { return choice_.Value(); }
  void SetListIndex(int index);
  // The chosen item's text, "" when none is chosen.
  std::string Text() const;
  int ListCount() const;
  // The text of item i, "" outside the items.
  std::string List(int i) const;

  void AddRow(const std::string& text);
  // Items added at the end, in order: the same items as AddRow makes one by one, put in at once.
  void AddRows(const std::vector<std::string>& texts);
  void InsertRow(int i, const std::string& text);  // i is clamped to the items
  void RemoveRow(int i);                             // nothing outside the items
  void DeleteAllRows();

  std::function<void()> Change;

 private:
  friend ControlWithState;
  struct Items {
    std::vector<std::string> items;  // as the model holds them
    int index = -1;
    bool operator==(const Items&) const = default;
  };
  void Show(const PopupMenuState&) {}
  Items Held() const;
  void Hold(const Items& held);

  // The items, each as the model holds it, as a design gives them: the first chosen, without an event.
  void ReplaceItems(std::vector<std::string> held);

  QComboBox* combo_;
  PopupModel* model_;  // the combo box's, which owns it
  ChoiceIndex choice_;
};
