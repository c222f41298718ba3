// The port layer's message box as a Qt dialog: plain text, buttons, icon and default button by the
// home type bits, answers IDOK to IDNO. A box asked for from another thread runs on the GUI thread
// while that thread waits.
#pragma once

void InstallMessageBoxUi();
