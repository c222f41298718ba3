// Registers Sorvik's menus, key table, toolbar and dialogs with the window layer.
#pragma once

void RegisterSorvikResources();
