// The applet's service control: each operation's answer to each Win32 error, and the orders of calls
// that the page relies on.
#include "apps/applet/ServiceControl.h"
#include "tests/applet/FakeServiceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs CServiceControl against FakeServiceManager, which stands in for the Win32 service manager
// and whose fields preset the state and the error of a call. A test sets those fields, creates the
// control, calls an operation and compares the returned code, then often reads the fake's counters
// to see which calls were really made. The fake has to exist before the control, because the
// control connects while it is being constructed. Zero means success; the other codes select a
// text through ErrorText.
constexpr const char* kName = AutoAnalysisServiceName;

enum class Operation { Connect, Start, Stop, Install, Uninstall };

// One injected failure: the operation to call, the Win32 error its manager call reports, and the
// code the operation must return for it. The same error can map differently by operation:
// ERROR_ACCESS_DENIED gives 2 when connecting but 22 when starting.
struct ErrorRow {
    Operation operation;
    DWORD error;
    int code;
};

// Every row of the tables the page words its boxes by, plus an error no table lists.
const ErrorRow kRows[] = {
    {Operation::Connect, ERROR_ACCESS_DENIED, 2},
    {Operation::Connect, ERROR_INVALID_PARAMETER, 4},
    {Operation::Connect, ERROR_DATABASE_DOES_NOT_EXIST, 3},
    {Operation::Connect, ERROR_NOT_ENOUGH_MEMORY, 22},
    {Operation::Start, ERROR_PATH_NOT_FOUND, 9},
    {Operation::Start, ERROR_SERVICE_REQUEST_TIMEOUT, 18},
    {Operation::Start, ERROR_SERVICE_NO_THREAD, 17},
    {Operation::Start, ERROR_SERVICE_DATABASE_LOCKED, 10},
    {Operation::Start, ERROR_SERVICE_ALREADY_RUNNING, 5},
    {Operation::Start, ERROR_SERVICE_DISABLED, 14},
    {Operation::Start, ERROR_SERVICE_DEPENDENCY_FAIL, 12},
    {Operation::Start, ERROR_SERVICE_LOGON_FAILED, 15},
    {Operation::Start, ERROR_SERVICE_MARKED_FOR_DELETE, 16},
    {Operation::Start, ERROR_SERVICE_DEPENDENCY_DELETED, 11},
    {Operation::Start, ERROR_ACCESS_DENIED, 22},
    {Operation::Stop, ERROR_DEPENDENT_SERVICES_RUNNING, 13},
    {Operation::Stop, ERROR_INVALID_SERVICE_CONTROL, 20},
    {Operation::Stop, ERROR_SERVICE_REQUEST_TIMEOUT, 18},
    {Operation::Stop, ERROR_SERVICE_CANNOT_ACCEPT_CTRL, 6},
    {Operation::Stop, ERROR_SERVICE_NOT_ACTIVE, 6},
    {Operation::Stop, ERROR_ACCESS_DENIED, 22},
    {Operation::Install, ERROR_DUP_NAME, 7},
    {Operation::Install, ERROR_SERVICE_EXISTS, 7},
    {Operation::Install, ERROR_INVALID_PARAMETER, 4},
    {Operation::Install, ERROR_INVALID_NAME, 21},
    {Operation::Install, ERROR_ACCESS_DENIED, 22},
    {Operation::Uninstall, ERROR_SERVICE_MARKED_FOR_DELETE, 8},
    {Operation::Uninstall, ERROR_ACCESS_DENIED, 22},
};

// Each row gets a fresh fake, so an injected error cannot leak into the next row. SCOPED_TRACE
// names the operation and the error in a failure message, since the assertions are shared by the
// whole table.
TEST(ServiceControl, MapsEveryWin32ErrorOfEveryOperation)
{
    for (const ErrorRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(row.operation) << ", error " << row.error);
        FakeServiceManager manager;
        // Install has to start without the service, or it would return AlreadyInstalled before
        // reaching the create call whose error is being tested. The other operations need the
        // service to be there, or they would return NotInstalled.
        manager.installed = row.operation != Operation::Install;
        manager.state = row.operation == Operation::Stop ? SERVICE_RUNNING : SERVICE_STOPPED;
        {
            // No row expects -1, so a branch that forgot to set the code would fail the
            // comparison.
            int code = -1;
            if (row.operation == Operation::Connect) {
                // Set before the control is constructed, since the connection is made there and
                // its result is kept for ConnectionResult.
                manager.managerError = row.error;
                CServiceControl control;
                EXPECT_FALSE(control.IsConnected());
                code = control.ConnectionResult();
                // Without a connection an operation returns InvalidObject, and the two queries
                // answer false instead of failing.
                EXPECT_EQ(control.Start(kName), CServiceControl::InvalidObject);
                EXPECT_FALSE(control.IsInstalled(kName));
                EXPECT_FALSE(control.IsRunning(kName));
            } else {
                CServiceControl control;
                switch (row.operation) {
                case Operation::Start:
                    manager.startError = row.error;
                    manager.startFailures = 1;
                    code = control.Start(kName);
                    break;
                case Operation::Stop:
                    manager.controlError = row.error;
                    code = control.Stop(kName);
                    break;
                case Operation::Install:
                    manager.createError = row.error;
                    code = control.Install(kName, "/opt/sorvik/Vigilon");
                    break;
                default:
                    manager.deleteError = row.error;
                    code = control.Uninstall(kName);
                    break;
                }
            }
            EXPECT_EQ(code, row.code);
        }
        // The control has left its scope by now, so its destructor must have closed what it
        // opened, on the failure paths as well.
        EXPECT_EQ(manager.openHandles, 0);
    }
}

TEST(ServiceControl, SucceedsAndReportsState)
{
    FakeServiceManager manager;
    CServiceControl control;
    ASSERT_TRUE(control.IsConnected());
    // With a working connection but no service, the three operations report NotInstalled, which
    // keeps this case apart from a refused open.
    EXPECT_EQ(control.Start(kName), CServiceControl::NotInstalled);
    EXPECT_EQ(control.Stop(kName), CServiceControl::NotInstalled);
    EXPECT_EQ(control.Uninstall(kName), CServiceControl::NotInstalled);
    EXPECT_EQ(control.Install(kName, "/opt/sorvik/Vigilon"), 0);
    EXPECT_EQ(manager.image, "/opt/sorvik/Vigilon");
    EXPECT_TRUE(control.IsInstalled(kName));
    EXPECT_FALSE(control.IsRunning(kName));
    EXPECT_EQ(control.Start(kName), 0);
    EXPECT_TRUE(control.IsRunning(kName));
    EXPECT_EQ(control.Stop(kName), 0);
    EXPECT_EQ(control.Uninstall(kName), 0);
    EXPECT_FALSE(control.IsInstalled(kName));
    EXPECT_EQ(control.Close(), 0);
    // Closing a second time is harmless and again returns 0. The handle count is then checked
    // while the control still exists, so Close itself must have released the handles, not the
    // destructor.
    EXPECT_EQ(control.Close(), 0);
    EXPECT_EQ(manager.openHandles, 0);
}

TEST(ServiceControl, PendingAndPausedStatesCountAsRunning)
{
    // The line runs between stopping and starting: a service on its way down already counts as not
    // running, while one that is starting, paused or about to pause counts as running.
    const std::pair<DWORD, bool> states[] = {
        {SERVICE_STOPPED, false},
        {SERVICE_STOP_PENDING, false},
        {SERVICE_START_PENDING, true},
        {SERVICE_RUNNING, true},
        {SERVICE_CONTINUE_PENDING, true},
        {SERVICE_PAUSE_PENDING, true},
        {SERVICE_PAUSED, true},
    };
    for (auto [state, running] : states) {
        FakeServiceManager manager;
        manager.installed = true;
        manager.state = state;
        CServiceControl control;
        EXPECT_EQ(control.IsRunning(kName), running) << state;
    }
    FakeServiceManager manager;
    manager.installed = true;
    manager.state = SERVICE_RUNNING;
    // The state is still SERVICE_RUNNING here, so the false answer comes from the failed query
    // alone: an unknown state is reported as not running.
    manager.queryError = ERROR_ACCESS_DENIED;
    CServiceControl control;
    EXPECT_FALSE(control.IsRunning(kName));
}

TEST(ServiceControl, InstallOfAnInstalledServiceNeverCreates)
{
    FakeServiceManager manager;
    manager.installed = true;
    CServiceControl control;
    EXPECT_EQ(control.Install(kName, "/opt/sorvik/Vigilon"), CServiceControl::AlreadyInstalled);
    // The code alone would not show whether the manager had been asked to create the service, so
    // the fake's counter is checked too.
    EXPECT_EQ(manager.creates, 0);
}

TEST(ServiceControl, StopOfAStoppedServiceIsAlreadyStopped)
{
    FakeServiceManager manager;
    manager.installed = true;
    manager.controlError = ERROR_SERVICE_NOT_ACTIVE;
    CServiceControl control;
    EXPECT_EQ(control.Stop(kName), CServiceControl::AlreadyStopped);
    EXPECT_STREQ(control.ErrorText(CServiceControl::AlreadyStopped), "Service Already Stopped");
}

TEST(ServiceControl, UninstallOfARunningServiceWhoseStopIsRefusedDeletesNothing)
{
    FakeServiceManager manager;
    manager.installed = true;
    manager.state = SERVICE_RUNNING;
    manager.controlError = ERROR_DEPENDENT_SERVICES_RUNNING;
    CServiceControl control;
    // Uninstall stops a running service first and hands back the error of that stop. The delete is
    // not tried after a refusal, so the service stays installed and the call can be repeated.
    EXPECT_EQ(control.Uninstall(kName), CServiceControl::DependentsRunning);
    EXPECT_EQ(manager.deletes, 0);
    EXPECT_TRUE(manager.installed);

    manager.controlError = 0;
    EXPECT_EQ(control.Uninstall(kName), 0);
    // Two stop requests in total, the refused one and the one that went through, but a single
    // delete.
    EXPECT_EQ(manager.controls, 2);
    EXPECT_EQ(manager.deletes, 1);
}

TEST(ServiceControl, OpenWithTheNeededAccessFailingIsAnOpenError)
{
    // Start, Stop and Uninstall each open the service with the access right they need. The fake
    // refuses just that right, so the service exists but cannot be opened, and the answer must be
    // OpenFailed rather than NotInstalled.
    for (DWORD access : {SERVICE_START, SERVICE_STOP, STANDARD_RIGHTS_REQUIRED}) {
        FakeServiceManager manager;
        manager.installed = true;
        manager.refusedAccess = access;
        CServiceControl control;
        const int code = access == SERVICE_START  ? control.Start(kName)
                         : access == SERVICE_STOP ? control.Stop(kName)
                                                  : control.Uninstall(kName);
        EXPECT_EQ(code, CServiceControl::OpenFailed) << access;
    }
}

TEST(ServiceControl, ErrorTexts)
{
    FakeServiceManager manager;
    CServiceControl control;
    EXPECT_STREQ(control.ErrorText(0), "No Error");
    EXPECT_STREQ(control.ErrorText(4), "Invalid Parameter Specified in Call to Service Function");
    EXPECT_STREQ(control.ErrorText(17), "Failed to Created Thread for Service");
    EXPECT_STREQ(control.ErrorText(21), "Invalid Service Name");
    EXPECT_STREQ(control.ErrorText(22), "Unknown Error");
    // 22 is the highest code in the tables above. 23 and -1 lie just outside the range and must
    // give the same text as 22 instead of reading past either end.
    EXPECT_STREQ(control.ErrorText(23), "Unknown Error");
    EXPECT_STREQ(control.ErrorText(-1), "Unknown Error");
}

}  // namespace
