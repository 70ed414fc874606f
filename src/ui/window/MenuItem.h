#pragma once
// MenuItem: an item of the menu model: name, text, shortcut in the framework's notation ("Cmd+N", shown and used
// as Ctrl+N), AutoEnable and Enabled. A text of "-" makes a separator; an item with children is a menu.
// Windows show the model; a change of Enabled shows in every window at once (the windows observe the changes).
#include <memory>
#include <string>
#include <vector>

class MenuBar;

class MenuItem {
 public:
  MenuItem(std::string name, std::string text, std::string shortcut = "", bool autoEnable = false);
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }
  const std::string& KeyboardShortcut() const { return shortcut_; }
  bool AutoEnable() const { return autoEnable_; }
  bool IsSeparator() const { return text_ == "-"; }
  bool IsMenu() const { return !children_.empty(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // Appends a child and returns it.
  MenuItem& Append(std::unique_ptr<MenuItem> item);
  MenuItem& Append(std::string name, std::string text, std::string shortcut = "", bool autoEnable = false);
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem& Item(int index) const { return *children_.at(index); }
  // The item of that name in this item's subtree (itself included), or null.
  MenuItem* Child(const std::string& name);
  MenuItem* Parent() const { return parent_; }

  // Told of every change that shows: an item's Enabled changed, or (item null, destroyed) a bar is going away.
  using ChangeObserver = void (*)(const MenuBar& bar, const MenuItem* item, bool destroyed);
  static void ObserveChanges(ChangeObserver observer);

 protected:
  static void Changed(const MenuBar& bar, const MenuItem* item, bool destroyed);
  // The bar this item is, when it is the root of a menu model.
  virtual const MenuBar* AsBar() const { return nullptr; }

 private:
  const MenuBar* Bar() const;

  std::string name_;
  std::string text_;
  std::string shortcut_;
  bool autoEnable_;
  bool enabled_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
};
