// The applet's context help texts, registered with the help system when the sheet opens.
#pragma once

void RegisterAppletHelpTexts();
