// Page 3, the pharmacokinetic parameters: the model buttons, the page panel with the parameters of each model, the
// clearance-estimator tabs and the set-complete button. The rows follow one creation order across the page panel's
// two pages and the tabs, which is also the keyboard order; so the files of the pages and tabs are called here in
// pieces. Fields here are right-aligned and buttons bold; the clearance tabs set their own defaults.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

void DataWindow::CreateParameterPage(const DesignRows& page3) {
  const DesignRows page = page3.With<EditField>({.Alignment = Align::Right, .Border = true})
                              .With<PushButton>({.Bold = true})
                              .With<BevelButton>({.Bevel = BevelButton::BevelStyle::Small,
                                                  .ButtonType = BevelButton::Type::Push,
                                                  .AcceptFocus = false})
                              .With<Listbox>({.ColumnCount = 1, .HasHeading = false,
                                              .GridLines = Listbox::GridLines::None, .TextSize = 11});

  DOVIX_ROW(page, PkPanel, {29, 102, 270, 430}, {.PanelCount = 2, .Value = 0});
  const DesignRows oneComp = page.In(PkPanel, 1);
  const DesignRows twoComp = page.In(PkPanel, 2);
  CreateOneCompartmentFields(oneComp);
  CreateTwoCompartmentFields(twoComp);
  CreateOneCompartmentTitle(oneComp);
  CreateTwoCompartmentRates(twoComp);
  CreateOneCompartmentClearanceRadio(oneComp);

  DOVIX_ROW(page, OneCompButton, {31, 72, 132, 30}, {.Caption = "1-Comp. Model", .TextSize = 12, .Bold = true});
  DOVIX_BIND(OneCompButton, Action);
  DOVIX_ROW(page, TwoCompButton, {163, 72, 132, 30}, {.Caption = "2-Comp. Model", .TextSize = 12, .Bold = true});
  DOVIX_BIND(TwoCompButton, Action);

  Clearance.Create(page3);

  DOVIX_ROW(page, PkPrmSetEndBtn, {433, 73, 180, 30}, {.Caption = "パラメータ・セット", .Default = true, .TextSize = 16});
  DOVIX_BIND(PkPrmSetEndBtn, Action);
}
