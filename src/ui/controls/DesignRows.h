#pragma once
// DesignRows: a window's controls declared one row per control, in design order, so that the file reads like the
// design table beside it:
//
//   DesignRows rows{*this, {.TextFont = "System", .TextSize = 12}};      // what every row starts from
//   DOVIX_ROW(rows, OK, {258, 322, 85, 20}, {.Caption = "OK", .Default = true, .TextSize = 14});
//   DOVIX_BIND(OK, Action);                                               // OK->Action runs OK_Action
//   DesignRows files = rows.In(Files);                                    // inside the group box Files
//   DesignRows page2 = rows.In(DataSetPanel, 2, {.TextSize = 10});       // page 2 of a tab panel, smaller
//   DesignRows form = page2.With<EditField>({.Alignment = Align::Right});  // and its fields right-aligned
//   DOVIX_ROW(page2, SchFName, 1, {191, 40, 290, 16}, {.Text = "…"});    // member 1 of a control array
//
// A row names the window's member once: it creates the control under that name (and array index) in the rows'
// container and page, stores it in the member, and applies the page's defaults and then the row's own values.
// A value the row leaves out stays as the page's defaults for the row's class, the page's defaults for every
// control, or else the control has it. Design<C> lists what a row of class
// C may set; a property the class does not have does not compile, nor do properties out of the listed order.
// Rows come before the bindings of their control, so nothing a row sets fires an event.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "ui/controls/Align.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/DisclosureTriangle.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Rectangle.h"
#include "ui/controls/Separator.h"
#include "ui/controls/Slider.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/Timer.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/window/Window.h"

class Picture;

// What a row of class C may set, each value only when given (every field starts empty).
template <class C>
struct Design;

// The values every visible control has, after its class's own values in each Design.
#define DOVIX_DESIGN_COMMON               \
  std::optional<std::string> TextFont{};  \
  std::optional<int> TextSize{};          \
  std::optional<bool> Bold{};             \
  std::optional<bool> Italic{};           \
  std::optional<bool> Underline{};        \
  std::optional<bool> Enabled{};          \
  std::optional<bool> Visible{};          \
  std::optional<std::string> HelpTag{};   \
  std::optional<bool> LockLeft{};         \
  std::optional<bool> LockTop{};          \
  std::optional<bool> LockRight{};        \
  std::optional<bool> LockBottom{}

// The defaults of a page or window: the values every row of it starts from.
template <>
struct Design<Control> {
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<StaticText> {
  std::optional<std::string> Text{};
  std::optional<Align> TextAlign{};
  std::optional<Color> TextColor{};
  std::optional<bool> MultiLine{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<EditField> {
  std::optional<std::string> Text{};
  std::optional<Align> Alignment{};
  std::optional<bool> MultiLine{};
  std::optional<bool> ReadOnly{};
  std::optional<bool> Password{};
  std::optional<int> LimitText{};
  std::optional<bool> Border{};
  std::optional<bool> ScrollbarVertical{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<PushButton> {
  std::optional<std::string> Caption{};
  std::optional<bool> Default{};
  std::optional<bool> Cancel{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<BevelButton> {
  std::optional<std::string> Caption{};
  std::optional<BevelButton::BevelStyle> Bevel{};
  std::optional<BevelButton::CaptionAlignment> CaptionAlign{};
  std::optional<BevelButton::CaptionPosition> CaptionPlacement{};
  std::optional<BevelButton::Type> ButtonType{};
  std::optional<bool> Value{};
  std::optional<bool> AcceptFocus{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<CheckBox> {
  std::optional<std::string> Caption{};
  std::optional<bool> Value{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<RadioButton> {
  std::optional<std::string> Caption{};
  std::optional<bool> Value{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<GroupBox> {
  std::optional<std::string> Caption{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<UpDownArrows> {
  std::optional<bool> AcceptFocus{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<Separator> {
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<Canvas> {
  std::optional<std::shared_ptr<Picture>> Backdrop{};
  std::optional<bool> AcceptFocus{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<Timer> {
  std::optional<Timer::RunMode> Mode{};
  std::optional<int> Period{};
};

template <>
struct Design<PopupMenu> {
  std::optional<std::string> InitialValue{};  // one item a line
  std::optional<int> ListIndex{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<Listbox> {
  std::optional<int> ColumnCount{};
  std::optional<std::string> ColumnWidths{};
  std::optional<bool> HasHeading{};
  std::optional<std::vector<Align>> ColumnAlignments{};  // from column 0
  std::optional<Listbox::GridLines> GridLines{};
  std::optional<std::string> InitialValue{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<TabPanel> {
  std::optional<std::string> Tabs{};  // one caption a line
  std::optional<int> Value{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<PagePanel> {
  std::optional<int> PanelCount{};
  std::optional<int> Value{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<Rectangle> {
  std::optional<Color> FillColor{};
  std::optional<int> BorderWidth{};
  std::optional<Color> TopLeftColor{};
  std::optional<Color> BottomRightColor{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<Slider> {
  std::optional<int> Minimum{};
  std::optional<int> Maximum{};
  std::optional<int> Value{};
  std::optional<int> LineStep{};
  std::optional<int> PageStep{};
  std::optional<bool> LiveScroll{};
  DOVIX_DESIGN_COMMON;
};

template <>
struct Design<DisclosureTriangle> {
  std::optional<bool> Value{};
  DOVIX_DESIGN_COMMON;
};

#undef DOVIX_DESIGN_COMMON

// The Design a row of class C uses: its own, or, for a class that extends another without new design values and
// says so with `using DesignAs = Base;`, the base's.
template <class C>
struct DesignOf {
  using type = C;
};
template <class C>
  requires requires { typename C::DesignAs; }
struct DesignOf<C> {
  using type = typename C::DesignAs;
};
template <class C>
using DesignFor = typename DesignOf<C>::type;

// Applies the values given, and only those.
void ApplyDesign(Control& control, const Design<Control>& design);
void ApplyDesign(StaticText& control, const Design<StaticText>& design);
void ApplyDesign(EditField& control, const Design<EditField>& design);
void ApplyDesign(PushButton& control, const Design<PushButton>& design);
void ApplyDesign(BevelButton& control, const Design<BevelButton>& design);
void ApplyDesign(CheckBox& control, const Design<CheckBox>& design);
void ApplyDesign(RadioButton& control, const Design<RadioButton>& design);
void ApplyDesign(GroupBox& control, const Design<GroupBox>& design);
void ApplyDesign(UpDownArrows& control, const Design<UpDownArrows>& design);
void ApplyDesign(Separator& control, const Design<Separator>& design);
void ApplyDesign(Canvas& control, const Design<Canvas>& design);
void ApplyDesign(Timer& control, const Design<Timer>& design);
void ApplyDesign(PopupMenu& control, const Design<PopupMenu>& design);
void ApplyDesign(Listbox& control, const Design<Listbox>& design);
void ApplyDesign(TabPanel& control, const Design<TabPanel>& design);
void ApplyDesign(PagePanel& control, const Design<PagePanel>& design);
void ApplyDesign(Rectangle& control, const Design<Rectangle>& design);
void ApplyDesign(Slider& control, const Design<Slider>& design);
void ApplyDesign(DisclosureTriangle& control, const Design<DisclosureTriangle>& design);

class DesignRows {
 public:
  // The rows placed on the window itself.
  explicit DesignRows(Window& window, const Design<Control>& defaults = {})
      : window_(window), defaults_(defaults) {}

  // The rows inside `container`: a group box, or page `page` (from 1) of a tab or page panel. They start from
  // these rows' defaults with `defaults` laid over them.
  DesignRows In(Control* container, int page = 1, const Design<Control>& defaults = {}) const;

  // These rows with further defaults for the rows of class C (and of the classes designed as C), laid over the
  // ones for every control; kept by the rows made with In from them. A page whose fields or buttons differ from
  // the window's says so once.
  template <class C>
  DesignRows With(const Design<C>& defaults) const {
    DesignRows rows = *this;
    rows.classDefaults_.push_back(
        {typeid(C), [defaults](Control& control) { ApplyDesign(static_cast<C&>(control), defaults); }});
    return rows;
  }

  // Use DOVIX_ROW, which passes the member's name as the control's.
  template <class C>
  C& Row(C*& member, const char* name, Place where, const Design<DesignFor<C>>& design = {}) const {
    member = &Make<C>(name, -1, where, design);
    return *member;
  }
  template <class C, std::size_t N>
  C& Row(std::array<C*, N>& members, const char* name, int index, Place where,
         const Design<DesignFor<C>>& design = {}) const {
    C*& member = members.at(static_cast<std::size_t>(index));
    member = &Make<C>(name, index, where, design);
    return *member;
  }

 private:
  DesignRows(Window& window, Control* container, int page, const Design<Control>& defaults)
      : window_(window), container_(container), page_(page), defaults_(defaults) {}

  template <class C>
  C& Make(const char* name, int index, Place where, const Design<DesignFor<C>>& design) const {
    C& control = window_.Create<C>(name, where, container_, index, page_);
    // A renewed window's controls are already as their rows built them.
    if (window_.rebound_) return control;
    ApplyDesign(static_cast<Control&>(control), defaults_);
    for (const ClassDefaults& given : classDefaults_)
      if (given.type == typeid(DesignFor<C>)) given.apply(control);
    ApplyDesign(static_cast<DesignFor<C>&>(control), design);
    return control;
  }

  Window& window_;
  Control* container_ = nullptr;
  int page_ = 1;
  Design<Control> defaults_;
  struct ClassDefaults {
    std::type_index type;
    std::function<void(Control&)> apply;
  };
  std::vector<ClassDefaults> classDefaults_;
};

// One row: DOVIX_ROW(rows, OK, {258, 322, 85, 20}, {.Caption = "OK"}) creates the control "OK" and stores it in
// the window's member OK, so that the name is written once. For a member of a control array (a std::array
// member) the index comes before the place: DOVIX_ROW(rows, SchFName, 2, {191, 40, 290, 16}, {...}).
#define DOVIX_ROW(rows, name, ...) (rows).Row(name, #name, __VA_ARGS__)

// Binds the event of a control to the handler <control>_<event> of the object whose rows these are (a window,
// or a page of one): DOVIX_BIND(OK, Action) makes OK->Action run OK_Action. A missing handler, or one whose
// parameters or result differ from the event's, does not compile.
#define DOVIX_BIND(name, event) \
  ::Window::Bind((name)->event, this, &std::remove_pointer_t<decltype(this)>::name##_##event)
