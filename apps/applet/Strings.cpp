// The applet's string table: its name and description for the Control Panel and the sheet's caption.
#include "apps/applet/AppletDialogs.h"
#include "apps/applet/Resource.h"
#include "port/afx/Modules.h"

namespace {

const ModuleString kStrings[] = {
    {IDS_APPLET_NAME, "Analysis and Notification Mgr"},
    {IDS_APPLET_INFO, "Automatic Analysis & Notification Manager"},
    {IDS_SHEET_CAPTION, "Automatic Analysis & Notification Manager"},
};

const ModuleStringTable appletStrings(kStrings);

}  // namespace

HINSTANCE AppletResourceModule()
{
    return appletStrings.Handle();
}
