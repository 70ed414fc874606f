#pragma once
// ScanRow: the rows of the parameter scan's two pages, one per parameter it steps. Which page a row is on and which
// parameter field it steps are said by the field tables (ParameterFields.h), not by the order here.
namespace Scan {
enum class Row { CL, Kel, V, Ka, CL2, K10, Vc, K12, K21 };
}  // namespace Scan
