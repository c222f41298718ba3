// Each Fennick test has a machine of its own (Win32TestRoot) on which the GUI's document open command
// names an install directory; the library is loaded over it as a process would load it.
#pragma once

#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "tests/parameters/OpenCommand.h"
#include "tests/port/Win32TestRoot.h"

class FennickTest : public Win32TestRoot {
protected:
    void TearDown() override
    {
        fennick::Unload();
        Win32TestRoot::TearDown();
    }

    // The install directory is root/install; the tree lies under the machine's state.
    void Install()
    {
        install = root + "/install";
        SetOpenCommand((install + "/sorvik \"%1\"").c_str());
        fennick::Load();
    }

    std::string Analysis(const std::string& relative) const { return State("Analysis/" + relative); }

    std::string install;
};
