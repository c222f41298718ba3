// The notification library's settings as the parameter manager keeps them: the "Main" profile's SMTP.cfg
// and its QIRL route code. The programs that use both (the service, the applet) name them with this, since
// the notification library knows nothing of the parameter manager.
#pragma once

#include "parameters/ParameterManager.h"
#include "port/notify/Notify.h"

#include <string>

inline void NameParameterManagerNotifySettings()
{
    SetNotifySettingsSource({[] { return std::string(PMSMTPGetConfigFileName("Main")); },
                             [] {
                                 const char* code = PMQIRLGetRouteCode();
                                 return std::string(code != nullptr ? code : "");
                             }});
}
