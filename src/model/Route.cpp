#include "model/Route.h"

#include <algorithm>

namespace DMdl {
namespace {
constexpr std::array<std::string_view, kRouteCount> kRouteNames = {"経　　口", "急速静注", "点滴静注", "初期濃度"};
constexpr std::string_view kIdeographicSpace = "\u3000";

// The bytes of the UTF-8 character that `lead` begins; 1 for a byte that begins none, so that a broken sequence
// is taken byte by byte.
std::size_t CharacterBytes(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF8 ? 4 : 1;
}

// `text` without its spaces. A space is left out only where a character begins, so that the bytes of a broken
// character around an ideographic space's bytes never join into another character.
std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    if (text.front() == ' ') {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else {
      const std::size_t n = std::min(CharacterBytes(static_cast<unsigned char>(text.front())), text.size());
      kept += text.substr(0, n);
      text.remove_prefix(n);
    }
  }
  return kept;
}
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

std::optional<Route> RouteWrittenAs(std::string_view text) {
  const std::string unspaced = WithoutSpaces(text);
  for (int code = 1; code <= kRouteCount; ++code)
    if (unspaced == WithoutSpaces(kRouteNames[std::size_t(code - 1)])) return Route(code);
  return std::nullopt;
}

std::string RouteNameUnspaced(Route route) { return WithoutSpaces(kRouteNames[std::size_t(Code(route) - 1)]); }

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
