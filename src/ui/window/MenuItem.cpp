/*
 * Keeps a tree of owned children, each pointing back to its parent, and reports enabled-state
 * changes to a single process-wide observer through the item's root bar.
 */
#include "ui/window/MenuItem.h"

namespace {
// A second ObserveChanges replaces the first; with none set, changes go nowhere.
MenuItem::ChangeObserver observer = nullptr;
}  // namespace

MenuItem::MenuItem(std::string name, std::string text, std::string shortcut, bool autoEnable)
    : name_(std::move(name)), text_(std::move(text)), shortcut_(std::move(shortcut)), autoEnable_(autoEnable) {}

MenuItem::~MenuItem() = default;

void MenuItem::ObserveChanges(ChangeObserver changes) { observer = changes; }

void MenuItem::Changed(const MenuBar& bar, const MenuItem* item, bool destroyed) {
  if (observer) observer(bar, item, destroyed);
}

const MenuBar* MenuItem::Bar() const {
  // Climbs parent links to the root; an item not yet under a bar yields null, so SetEnabled
  // reports nothing.
  const MenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->AsBar();
}

void MenuItem::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (const MenuBar* bar = Bar()) Changed(*bar, this, false);
}

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
  item->parent_ = this;
  children_.push_back(std::move(item));
  return *children_.back();
}

MenuItem& MenuItem::Append(std::string name, std::string text, std::string shortcut, bool autoEnable) {
  return Append(std::make_unique<MenuItem>(std::move(name), std::move(text), std::move(shortcut), autoEnable));
}

MenuItem* MenuItem::Child(const std::string& name) {
  // Depth-first with itself first, so among duplicate names the earliest in menu order wins.
  if (name_ == name) return this;
  for (auto& child : children_)
    if (MenuItem* found = child->Child(name)) return found;
  return nullptr;
}
