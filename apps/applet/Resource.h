// The applet's resource numbers: its name and caption strings, icons, the two page dialogs with their
// controls, and the context help ids (0x80000000 + (dialog << 16) + control).
#pragma once

#include "port/win32/WinTypes.h"

constexpr UINT IDI_APPLET = 131;  // the Control Panel's icon of the applet
constexpr UINT IDI_SHEET = 132;   // the sheet's own

constexpr UINT IDS_APPLET_NAME = 12000;
constexpr UINT IDS_APPLET_INFO = 12001;
constexpr UINT IDS_SHEET_CAPTION = 12002;

constexpr UINT IDD_ANALYSIS = 129;
constexpr UINT IDD_NOTIFICATION = 130;
constexpr UINT IDD_SMTP_SETUP = 131;

// Analysis page.
constexpr UINT IDC_SYSTEM = 1000;
constexpr UINT IDC_APPLICATION = 1001;
constexpr UINT IDC_SECURITY = 1002;
constexpr UINT IDC_TIME = 1003;
constexpr UINT IDC_STATUS = 1005;
constexpr UINT IDC_START = 1006;
constexpr UINT IDC_STOP = 1007;
constexpr UINT IDC_INSTALL = 1008;
constexpr UINT IDC_UNINSTALL = 1009;
constexpr UINT IDC_DAYS = 1010;
constexpr UINT IDC_REFRESH = 1019;
constexpr UINT IDC_LOGS_GROUP = 1020;
constexpr UINT IDC_SCAN_GROUP = 1021;
constexpr UINT IDC_STATUS_GROUP = 1022;
constexpr UINT IDC_SERVICE_GROUP = 1023;
constexpr UINT IDC_TEST = 1028;

// Notification page.
constexpr UINT IDC_SMTP_MAIL = 1011;
constexpr UINT IDC_QIRL = 1012;
constexpr UINT IDC_CONFIGURE_SMTP = 1015;
constexpr UINT IDC_MAIL_STATUS = 1017;
constexpr UINT IDC_TAVLINK_STATUS = 1018;
constexpr UINT IDC_CUSTOMER_INFO = 1026;
constexpr UINT IDC_ACK_MAIL = 1027;

// Mail settings dialog.
constexpr UINT IDC_SMTP_SERVER = 1100;
constexpr UINT IDC_SMTP_PORT = 1101;
constexpr UINT IDC_SMTP_SECURITY = 1102;
constexpr UINT IDC_SMTP_FROM = 1103;
constexpr UINT IDC_SMTP_TO = 1104;
constexpr UINT IDC_SMTP_USER = 1105;
constexpr UINT IDC_SMTP_PASSWORD_FILE = 1106;
constexpr UINT IDC_SMTP_CA_FILE = 1107;
constexpr UINT IDC_SMTP_GATEWAY = 1108;

constexpr DWORD HelpId(UINT dialog, UINT control)
{
    return 0x80000000u + (dialog << 16) + control;
}
