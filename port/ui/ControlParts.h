// The dialog controls that have wrappers of their own (inside the layer only): the dialog makes them
// from its resource, and the wrapper's SubclassDlgItem takes them over.
#pragma once

class QWidget;

// A tree with buttons, lines, lines at the root and the selection always shown.
QWidget* NewDialogTree(QWidget* dialog);
// A drop-down combo box that takes typed text, its list sorted.
QWidget* NewDialogComboBox(QWidget* dialog);
