#include "model/Route.h"

namespace DMdl {
namespace {
constexpr std::array<std::string_view, kRouteCount> kRouteNames = {"経　　口", "急速静注", "点滴静注", "初期濃度"};
}  // namespace

std::string RouteName(Route route) { return std::string(kRouteNames[std::size_t(Code(route) - 1)]); }

std::string RouteNameOfCode(int code) {
  return code >= 1 && code <= kRouteCount ? std::string(kRouteNames[std::size_t(code - 1)]) : std::string();
}

int RouteCodeOfName(std::string_view text) {
  for (int code = 1; code <= kRouteCount; ++code)
    if (kRouteNames[std::size_t(code - 1)] == text) return code;
  return 0;
}

std::optional<Route> RouteOfPopupItem(int item) {
  if (item < 0 || item >= kRouteCount) return std::nullopt;
  return Route(item + 1);
}

std::string RoutePopupItems() {
  std::string items;
  for (Route route : {Route::Oral, Route::Bolus, Route::Infusion}) {
    if (!items.empty()) items += '\n';
    items += RouteName(route);
  }
  return items;
}
}  // namespace DMdl
