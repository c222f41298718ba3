// Vigilon: the automatic-analysis service. Started by the service manager (sorvik-sc, the applet),
// by systemd, or in a terminal with --foreground; it turns whatever reaches it into a line on standard
// error and an exit code.
#include "apps/service/AutoAnalysisService.h"
#include "apps/service/ServiceProgram.h"
#include "port/win32/Services.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    // Before any thread starts, so that the dispatcher alone takes the control signals.
    BlockServiceControlSignals();
    if (argc == 2 && std::strcmp(argv[1], "-copyright") == 0)
        std::cout << "Sorvik Automatic Analysis. Copyright the Sorvik authors. All rights reserved." << std::endl;
    DWORD result = 0;
    try {
        SetModuleDirectory();
        ReportMissingInstallDirectory();
        ServiceFactory factory;
        std::unique_ptr<AutoAnalysisService> service(factory.Create(argc, argv));
        service->StartDispatcher();
        if (IsWorkerAbandoned()) {
            // A worker that outlived the stop may still use the service object, the engine and the
            // translator: end the process without destroying anything under it.
            std::cerr.flush();
            std::quick_exit(0);
        }
    } catch (...) {
        result = MainExitCode(std::current_exception(), std::cerr);
    }
    return ProcessExitStatus(result);
}
