#include "rules/header/CorridenStrings.h"

#include "port/afx/Modules.h"

namespace {

const ModuleString kStrings[] = {
    {IDS_OS_ERRORLOG_HEADER, "OS Error Log Header"},
    {IDS_SYSTEM_TYPE, "System Type"},
    {IDS_OS_VER_TLV, "OS Version"},
    {IDS_SYSTEM_SERIAL_NUMBER, "System Serial Number"},
    {IDS_DEVICE_TYPE, "Device Type"},
    {IDS_TLV_TAG, "TLV Tag"},
    {IDS_HEADER_LENGTH, "Header Length"},
    {IDS_TOTAL_PACKET_SIZE, "Total Packet Size"},
    {IDS_OPERATING_SYSTEM, "Operating System"},
    {IDS_OS_OPEN_NRV, "OpenNRV"},
    {IDS_OS_ORSIVAL_UNIX, "Orsival UNIX"},
    {IDS_OS_WINDOWS_NT, "Windows NT"},
    {IDS_HARDWARE_SYSTEM_TYPE, "Hardware System Type"},
    {IDS_LOGGING_CPU_NUMBER, "Logging CPU Number"},
    {IDS_OS_VERSION, "OS Version"},
    {IDS_MINOR_CLASS, "Minor Class"},
    {IDS_MAJOR_CLASS, "Major Class"},
    {IDS_CPUS_IN_SYSTEM, "CPUs in System"},
    {IDS_DSR_NUMBER, "DSR Number"},
    {IDS_SYSTEM_SUBTYPE, "System Subtype"},
    {IDS_MACHINE_CHECK_660, "Machine check 660"},
    {IDS_MACHINE_CHECK_670, "Machine check 670"},
    {IDS_SYSTEM_CORRECTABLE_620, "620 System Correctable Error"},
    {IDS_PROCESSOR_CORRECTABLE_630, "630 Processor Correctable Error"},
    {IDS_EXTENDED_CRD, "Extended CRD"},
    {IDS_CONFIGURATION, "Configuration"},
    {IDS_POWER_SYSTEM, "Power System"},
    {IDS_NUMBER_OF_TLVS, "Number of TLVs"},
    {IDS_VORN, "VORN"},
    {IDS_TOVA, "TOVA"},
    {IDS_QKIOP, "QKIOP"},
    {IDS_PCIA, "PCIA"},
    {IDS_TESTING_CLASSES, "************** Testing Maj: %x Min : %x ***********"},
};
ModuleStringTable g_strings(kStrings);

}  // namespace

HINSTANCE CorridenModule()
{
    static const HINSTANCE module = ModuleHandleOf(reinterpret_cast<const void*>(&CorridenModule));
    return module;
}
