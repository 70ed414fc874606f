#pragma once
// InstalledHooks: the one form of every registry through which code below a window reaches it without including it
// (MainWindowHooks.h, DocumentMenuItems.h, graph/DataWindowFace.h). A registry is a struct of std::function hooks,
// installed whole where the program starts (InstallWindowHooks, core/Startup.h). Until then every hook is empty,
// and an empty hook answers as if its window were not there: nothing done, false, null.
#include <functional>
#include <utility>

namespace InstalledHooks {

// The installed set of a registry.
template <class Set>
Set& Of() {
  static Set set;
  return set;
}

template <class Set>
void Install(Set set) {
  Of<Set>() = std::move(set);
}

// Calls one hook of the installed set; an empty one gives the empty answer of its type.
template <class Set, class R, class... Params, class... Args>
R Call(std::function<R(Params...)> Set::*hook, Args&&... args) {
  const std::function<R(Params...)>& installed = Of<Set>().*hook;
  if (!installed) return R();
  return installed(std::forward<Args>(args)...);
}

}  // namespace InstalledHooks
