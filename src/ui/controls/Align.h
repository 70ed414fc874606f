#pragma once
// Align: the horizontal alignment of text in a label, an edit field or a list column. The framework numbered it
// differently per class (1 centred a label but left-aligned a field); here it is a name, and each control turns
// it into its widget's alignment. Default is the control's own, which is left for all three.
enum class Align { Default, Left, Center, Right };
