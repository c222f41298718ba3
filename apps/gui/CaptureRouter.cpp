#include "apps/gui/CaptureRouter.h"

#include "apps/gui/MainFrm.h"
#include "apps/gui/TextOutManager.h"
#include "apps/gui/TextOutWnd.h"
#include "orvel/Orvel.h"
#include "port/ui/WinApp.h"

#include <cstring>
#include <mutex>

namespace {

constexpr const char* kLogicalNames[] = {
    "stdout", "wclips", "wdialog", "wdisplay", "werror", "wwarning", "wtrace", "wagenda", "stdin"};

// The frame last seen from the GUI thread and its title: a worker finds it again by them.
struct RememberedFrame {
    std::mutex lock;
    HWND window = nullptr;
    CString title;
};

RememberedFrame& Remembered()
{
    static RememberedFrame remembered;
    return remembered;
}

int Query(void*, const char* logicalName)
{
    if (logicalName == nullptr)
        return 0;
    for (const char* name : kLogicalNames)
        if (std::strcmp(name, logicalName) == 0)
            return 1;
    return 0;
}

// The main frame's window: the calling thread's main window when it is the frame, else the top-level
// frame of the remembered title, else the remembered frame. Handles, not pointers: a frame gone since
// is found gone.
HWND FindFrame()
{
    RememberedFrame& remembered = Remembered();
    std::lock_guard<std::mutex> guard(remembered.lock);
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
        remembered.window = frame->GetSafeHwnd();
        remembered.title = frame->GetWindowText();
        return remembered.window;
    }
    if (HWND found = FindWindow("CMainFrame", remembered.title))
        return found;
    return remembered.window;
}

int Print(void*, const char*, const char* text)
{
    HWND window = FindFrame();
    if (window == nullptr || text == nullptr)
        return 0;
    // The window is taken on the GUI thread: the worker waits there while it takes the text.
    CallOnGuiThread([&] {
        auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandle(window));
        if (frame == nullptr)
            return;
        const DWORD options = (frame->GetTextWindowOptions() | TEXTOUT_SAME_WINDOW) & ~TEXTOUT_CLEAR;
        frame->GetTextOutManager().Show("Analysis Debug Output", text, TEXTOUT_KIND_DEBUG, options);
    });
    return 0;
}

}  // namespace

void InstallCaptureRouter(void*)
{
    static char name[] = "capture";
    FindFrame();
    AddCLIPSRouter(name, 10, Query, Print, nullptr, nullptr, nullptr);
}
