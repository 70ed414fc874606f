/*
 * Applies design rows to controls. Each ApplyDesign overload hands every value the row gives to
 * the matching setter and skips the empty ones, then, except for Timer, calls ApplyCommon for the
 * values all visible controls share. The order inside an overload matters where one value depends
 * on another: the multi-line mode before the text, columns before cells, the range before a value,
 * items or pages before the index that picks one. DesignRows::In builds the defaults of a nested
 * container by laying the given ones over the current ones field by field.
 */
#include "ui/controls/DesignRows.h"

namespace {
// Calls `set` with the value when the row gives one.
template <class T, class Set>
void Given(const std::optional<T>& value, Set set) {
  // An empty optional leaves the control's current value, so a row changes only what it names and
  // defaults applied earlier survive.
  if (value) set(*value);
}

// Takes any Design that holds the common fields; Timer's overload does not call it, since
// Design<Timer> has none of them. The common values are set after each class's own ones.
template <class D>
void ApplyCommon(Control& c, const D& d) {
  Given(d.TextFont, [&](const std::string& v) { c.SetTextFont(v); });
  Given(d.TextSize, [&](int v) { c.SetTextSize(v); });
  Given(d.Bold, [&](bool v) { c.SetBold(v); });
  Given(d.Italic, [&](bool v) { c.SetItalic(v); });
  Given(d.Underline, [&](bool v) { c.SetUnderline(v); });
  Given(d.Enabled, [&](bool v) { c.SetEnabled(v); });
  Given(d.Visible, [&](bool v) { c.SetVisible(v); });
  Given(d.HelpTag, [&](const std::string& v) { c.SetHelpTag(v); });
  Given(d.LockLeft, [&](bool v) { c.SetLockLeft(v); });
  Given(d.LockTop, [&](bool v) { c.SetLockTop(v); });
  Given(d.LockRight, [&](bool v) { c.SetLockRight(v); });
  Given(d.LockBottom, [&](bool v) { c.SetLockBottom(v); });
}

template <class T>
void Over(std::optional<T>& base, const std::optional<T>& top) {
  // The top value wins where given and an empty one keeps the base, so an inner page names only
  // what differs from its parent.
  if (top) base = top;
}
}  // namespace

DesignRows DesignRows::In(Control* container, int page, const Design<Control>& defaults) const {
  // Example: window defaults TextFont "System" and TextSize 12, laid under {.TextSize = 10}, give
  // TextFont "System" and TextSize 10 for the inner rows.
  Design<Control> merged = defaults_;
  Over(merged.TextFont, defaults.TextFont);
  Over(merged.TextSize, defaults.TextSize);
  Over(merged.Bold, defaults.Bold);
  Over(merged.Italic, defaults.Italic);
  Over(merged.Underline, defaults.Underline);
  Over(merged.Enabled, defaults.Enabled);
  Over(merged.Visible, defaults.Visible);
  Over(merged.HelpTag, defaults.HelpTag);
  Over(merged.LockLeft, defaults.LockLeft);
  Over(merged.LockTop, defaults.LockTop);
  Over(merged.LockRight, defaults.LockRight);
  Over(merged.LockBottom, defaults.LockBottom);
  DesignRows rows(window_, container, page, merged);
  // Defaults added with With are copied unchanged, so the nested rows keep the per-class values of
  // the rows they came from.
  rows.classDefaults_ = classDefaults_;
  return rows;
}

// The common values only; Make calls this with the rows' merged defaults before any class defaults
// and the row's own values.
void ApplyDesign(Control& c, const Design<Control>& d) { ApplyCommon(c, d); }

void ApplyDesign(StaticText& c, const Design<StaticText>& d) {
  Given(d.Text, [&](const std::string& v) { c.SetText(v); });
  Given(d.TextAlign, [&](Align v) { c.SetTextAlign(v); });
  Given(d.TextColor, [&](Color v) { c.SetTextColor(v); });
  Given(d.MultiLine, [&](bool v) { c.SetMultiLine(v); });
  ApplyCommon(c, d);
}

// MultiLine first: it replaces the field's widget, which then takes the other values.
void ApplyDesign(EditField& c, const Design<EditField>& d) {
  Given(d.MultiLine, [&](bool v) { c.SetMultiLine(v); });
  Given(d.Text, [&](const std::string& v) { c.SetText(v); });
  Given(d.Alignment, [&](Align v) { c.SetAlignment(v); });
  Given(d.ReadOnly, [&](bool v) { c.SetReadOnly(v); });
  Given(d.Password, [&](bool v) { c.SetPassword(v); });
  Given(d.LimitText, [&](int v) { c.SetLimitText(v); });
  Given(d.Border, [&](bool v) { c.SetBorder(v); });
  Given(d.ScrollbarVertical, [&](bool v) { c.SetScrollbarVertical(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(PushButton& c, const Design<PushButton>& d) {
  Given(d.Caption, [&](const std::string& v) { c.SetCaption(v); });
  Given(d.Default, [&](bool v) { c.SetDefault(v); });
  Given(d.Cancel, [&](bool v) { c.SetCancel(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(BevelButton& c, const Design<BevelButton>& d) {
  Given(d.Caption, [&](const std::string& v) { c.SetCaption(v); });
  Given(d.Bevel, [&](BevelButton::BevelStyle v) { c.SetBevel(v); });
  Given(d.CaptionAlign, [&](BevelButton::CaptionAlignment v) { c.SetCaptionAlign(v); });
  Given(d.CaptionPlacement, [&](BevelButton::CaptionPosition v) { c.SetCaptionPlacement(v); });
  Given(d.ButtonType, [&](BevelButton::Type v) { c.SetButtonType(v); });
  // The value after the type; SetValue checks the widget under a signal blocker, so a design value
  // runs no Action.
  Given(d.Value, [&](bool v) { c.SetValue(v); });
  Given(d.AcceptFocus, [&](bool v) { c.SetAcceptFocus(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(CheckBox& c, const Design<CheckBox>& d) {
  Given(d.Caption, [&](const std::string& v) { c.SetCaption(v); });
  Given(d.Value, [&](bool v) { c.SetValue(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(RadioButton& c, const Design<RadioButton>& d) {
  Given(d.Caption, [&](const std::string& v) { c.SetCaption(v); });
  Given(d.Value, [&](bool v) { c.SetValue(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(GroupBox& c, const Design<GroupBox>& d) {
  Given(d.Caption, [&](const std::string& v) { c.SetCaption(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(UpDownArrows& c, const Design<UpDownArrows>& d) {
  Given(d.AcceptFocus, [&](bool v) { c.SetAcceptFocus(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(Separator& c, const Design<Separator>& d) { ApplyCommon(c, d); }

void ApplyDesign(Canvas& c, const Design<Canvas>& d) {
  // A picture that is the current pointer again still repaints the canvas, since SetBackdrop
  // refreshes when the same one is given.
  Given(d.Backdrop, [&](const std::shared_ptr<Picture>& v) { c.SetBackdrop(v); });
  Given(d.AcceptFocus, [&](bool v) { c.SetAcceptFocus(v); });
  ApplyCommon(c, d);
}

// The period before the mode, which starts the timer.
void ApplyDesign(Timer& c, const Design<Timer>& d) {
  Given(d.Period, [&](int v) { c.SetPeriod(v); });
  Given(d.Mode, [&](Timer::RunMode v) { c.SetMode(v); });
}

void ApplyDesign(PopupMenu& c, const Design<PopupMenu>& d) {
  Given(d.InitialValue, [&](const std::string& v) { c.SetInitialValue(v); });
  // The index after the items, so that it can pick a row the design text has just made.
  Given(d.ListIndex, [&](int v) { c.SetListIndex(v); });
  ApplyCommon(c, d);
}

// The columns before the design text, whose cells go into them.
void ApplyDesign(Listbox& c, const Design<Listbox>& d) {
  Given(d.ColumnCount, [&](int v) { c.SetColumnCount(v); });
  Given(d.ColumnWidths, [&](const std::string& v) { c.SetColumnWidths(v); });
  Given(d.HasHeading, [&](bool v) { c.SetHasHeading(v); });
  Given(d.ColumnAlignments, [&](const std::vector<Align>& v) {
    // Alignments go to columns 0, 1 and on in the vector's order; an empty vector changes no
    // column.
    for (std::size_t column = 0; column < v.size(); ++column) c.SetColumnAlignment(static_cast<int>(column), v[column]);
  });
  Given(d.GridLines, [&](Listbox::GridLines v) { c.SetGridLines(v); });
  Given(d.InitialValue, [&](const std::string& v) { c.SetInitialValue(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(TabPanel& c, const Design<TabPanel>& d) {
  Given(d.Tabs, [&](const std::string& v) { c.SetTabs(v); });
  // The chosen tab after the tabs, so that the index points into captions already set.
  Given(d.Value, [&](int v) { c.SetValue(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(PagePanel& c, const Design<PagePanel>& d) {
  Given(d.PanelCount, [&](int v) { c.SetPanelCount(v); });
  // Likewise the page after the page count.
  Given(d.Value, [&](int v) { c.SetValue(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(Rectangle& c, const Design<Rectangle>& d) {
  Given(d.FillColor, [&](Color v) { c.SetFillColor(v); });
  Given(d.BorderWidth, [&](int v) { c.SetBorderWidth(v); });
  Given(d.TopLeftColor, [&](Color v) { c.SetTopLeftColor(v); });
  Given(d.BottomRightColor, [&](Color v) { c.SetBottomRightColor(v); });
  ApplyCommon(c, d);
}

// The range before the value, which it limits.
void ApplyDesign(Slider& c, const Design<Slider>& d) {
  Given(d.Minimum, [&](int v) { c.SetMinimum(v); });
  Given(d.Maximum, [&](int v) { c.SetMaximum(v); });
  Given(d.Value, [&](int v) { c.SetValue(v); });
  Given(d.LineStep, [&](int v) { c.SetLineStep(v); });
  Given(d.PageStep, [&](int v) { c.SetPageStep(v); });
  Given(d.LiveScroll, [&](bool v) { c.SetLiveScroll(v); });
  ApplyCommon(c, d);
}

void ApplyDesign(DisclosureTriangle& c, const Design<DisclosureTriangle>& d) {
  Given(d.Value, [&](bool v) { c.SetValue(v); });
  ApplyCommon(c, d);
}
