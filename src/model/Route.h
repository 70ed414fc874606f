#pragma once
// The route of a dose. A schedule slot holds its code (Sch().Root); the schedule list, its file and the route
// popup hold its name. The popup offers the routes in code order, so an item is the code - 1 (the initial
// concentration is offered only for the first dose). These names are the only copy.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace DMdl {
enum class Route : int { Oral = 1, Bolus = 2, Infusion = 3, InitialConcentration = 4 };
constexpr int kRouteCount = 4;

constexpr int Code(Route route) { return int(route); }
constexpr int PopupItem(Route route) { return Code(route) - 1; }

// The name shown for `route` in the schedule list and the popup.
std::string RouteName(Route route);
// The name of the route with `code`; empty for a code that names none.
std::string RouteNameOfCode(int code);
// The route code (1..4) named `text`; 0 when it names no route, so that the dose adds nothing.
int RouteCodeOfName(std::string_view text);
// The route that a cell written by hand names: a route's name with spaces (ASCII or ideographic) left out or
// added between or around its characters, as 「経口」 for 「経　　口」; none for any other text.
std::optional<Route> RouteWrittenAs(std::string_view text);
// The name as a sentence writes it, without its spaces: 「経口」.
std::string RouteNameUnspaced(Route route);
// The route of the popup item `item`; none for an item past the routes.
std::optional<Route> RouteOfPopupItem(int item);
// The popup's design items, one a line: the routes any dose may take, in code order (the initial concentration
// is added for the first dose only).
std::string RoutePopupItems();
}  // namespace DMdl
