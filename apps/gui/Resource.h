// The numbers of Sorvik's resources and commands.
#pragma once

#include "port/ui/UiIds.h"
#include "port/win32/WinTypes.h"

// Menus, key tables, toolbars and document strings.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_EVTLOGTYPE = 129;
constexpr UINT IDR_ANALYSISTYPE = 130;
constexpr UINT IDR_LIST_POPUP = 180;

// Dialogs.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDC_ABOUT_VERSION = 1000;
constexpr UINT IDC_ABOUT_NOTICE = 1001;
constexpr UINT IDD_CANCEL_ANALYZE = 179;
constexpr UINT IDC_ANALYZE_TIME = 1069;

// Commands of the program (those of the class library are in port/ui/UiIds.h).
constexpr UINT ID_LOG_APPLICATION = 32772;
constexpr UINT ID_LOG_SYSTEM = 32773;
constexpr UINT ID_LOG_SECURITY = 32774;
constexpr UINT ID_FILE_CONNECT = 32777;
constexpr UINT ID_START_ANALYSIS = 32803;
constexpr UINT ID_VIEW_ANALYSIS = 32786;
constexpr UINT ID_OPTIONS_ANALYSIS = 32813;
constexpr UINT ID_FILE_CLOSE_ALL = 32814;
constexpr UINT ID_OPTIONS_NOTIFICATION = 32815;
constexpr UINT ID_OPTIONS_TRANSLATION = 32817;
constexpr UINT ID_VIEW_TRANSLATE = 32823;
constexpr UINT ID_POPUP_ANALYZE = 32824;
constexpr UINT ID_POPUP_TRANSLATE = 32825;
constexpr UINT ID_VIEW_HEXDUMP = 32826;

// Strings.
constexpr UINT IDS_CLIPBOARD_FORMAT = 17;
constexpr UINT IDP_OLE_INIT_FAILED = 100;
constexpr UINT IDS_CONNECT_NAMES_MISSING = 107;
constexpr UINT IDS_SOURCE_NAME = 21446;  // the nine column headings follow in order
constexpr UINT IDS_TYPE_ERROR = 21455;   // the five type names follow in order
constexpr UINT IDS_TRANS_SEPARATOR = 21462;
constexpr UINT IDS_FINDING_DERIVATION = 21488;  // the five tree-text labels follow in order
constexpr UINT IDS_FINDING_CALLOUT = 21516;
constexpr UINT IDS_REPORT_FINDINGS = 21493;  // the nine category names follow in order
constexpr UINT IDS_STATE_DB = 21509;
constexpr UINT IDS_LOCAL_STATE_DB = 21510;
constexpr UINT IDS_CLASS_LIBRARY = 21515;
constexpr UINT IDS_TRANS_LINE = 21463;
constexpr UINT IDS_TRANS_BRIEF = 21464;
constexpr UINT IDS_TRANS_DUMP = 21465;
constexpr UINT IDS_RULESETS_START = 21466;
constexpr UINT IDS_RULESETS_END = 21467;
constexpr UINT IDS_TRANS_FREE_TEXT = 21468;
constexpr UINT IDS_TRANS_HEADING = 21469;
constexpr UINT IDS_RULESETS_REMOVING = 21470;
constexpr UINT IDS_RULESETS_ADDING = 21471;
constexpr UINT IDS_RULESET_FILTER = 21503;
constexpr UINT IDS_RULESET_NOT_ENROLLED = 21507;
constexpr UINT IDS_LOG_EMPTY = 61474;
constexpr UINT IDS_LOG_ALREADY_OPEN = 61476;
constexpr UINT IDS_SEARCH_NOT_FOUND = 61477;
constexpr UINT IDS_CANNOT_OPEN_LOG = 61478;
constexpr UINT IDS_ANALYSIS_OPTIONS = 61480;
constexpr UINT IDS_VERSION_MAJOR = 61481;
constexpr UINT IDS_VERSION_MINOR = 61482;
