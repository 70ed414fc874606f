#pragma once
// Shortcut: a menu shortcut in the framework's notation ("Cmd+N", "Shift+Cmd+S") as Qt keys, Command becoming Ctrl.
#include <QKeySequence>
#include <string>

QKeySequence ShortcutKeys(const std::string& notation);
