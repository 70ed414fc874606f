#pragma once
// WindowClass: the shared-instance accessors of a window class, e.g. `class DovixMain : public WindowClass<DovixMain>`.
// ImplicitInstance returns the open window of the class, shown or hidden, and builds one when there is none;
// Existing never builds.
#include <typeinfo>

#include "ui/window/Window.h"

template <class T>
class WindowClass : public Window {
 public:
  static T* ImplicitInstance() {
    if (T* open = Existing()) return open;
    T* built = new T();
    built->Build(typeid(T));
    return built;
  }
  static T* Existing() { return static_cast<T*>(Window::Registered(typeid(T))); }
};
