/*
 * Builds a network tree in stages and turns the user's choice into a server and a log name.
 * OnInitDialog lists the network down to its domains; a double click then adds a domain's servers
 * or a server's logs, and on a log it accepts the dialog. The number stored with each item tells
 * its kind, and both tree handlers decide by it. Selecting an item only fills the two text fields,
 * and OnOK reads nothing but these, so picked and typed names take the same path.
 */
#include "apps/gui/ConnectDlg.h"

#include "apps/gui/Pictures.h"
#include "apps/gui/Resource.h"
#include "port/afx/MessageBox.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <vector>

namespace {

const DialogControl kControls[] = {
    {DialogControlKind::tree, IDC_CONNECT_TREE, "", 7, 7, 180, 140},
    {DialogControlKind::label, 0, "Server :", 7, 156, 40, 8},
    {DialogControlKind::edit, IDC_CONNECT_SERVER, "", 50, 154, 137, 12},
    {DialogControlKind::label, 0, "EventLog :", 7, 173, 40, 8},
    {DialogControlKind::comboBox, IDC_CONNECT_LOG, "", 50, 171, 137, 14},
    {DialogControlKind::defaultButton, IDOK, "OK", 195, 7, 50, 14},
    {DialogControlKind::button, IDCANCEL, "Cancel", 195, 25, 50, 14},
};

const char* const kEventLogKey = "SYSTEM\\CurrentControlSet\\Services\\EventLog";
// Only a starting size: EnumerateNetwork enlarges its buffer when an entry needs more.
constexpr DWORD kFirstBuffer = 16384;
constexpr DWORD kLogNameLimit = 200;

}  // namespace

void RegisterConnectDialog()
{
    RegisterDialogResource(IDD_CONNECT, DialogResource{"Connect to Computer", 252, 192, kControls});
}

CConnectDlg::CConnectDlg(CWnd* parent) : CDialog(IDD_CONNECT, parent) {}

BOOL CConnectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The controls are attached first, since the calls below need their windows. The tree gets the
    // dialog twice, as parent and as the owner whose handlers it calls.
    m_Tree.SubclassDlgItem(IDC_CONNECT_TREE, this, this);
    m_Server.SubclassDlgItem(IDC_CONNECT_SERVER, this);
    m_Log.SubclassDlgItem(IDC_CONNECT_LOG, this);
    for (const char* log : {"Application", "Security", "System"})
        m_Log.AddString(log);

    // Two pictures (normal, selected) for each depth, then those of an opened item.
    m_Images.Create(16, 16);
    // The place in this list is the picture's index, so the order matters: depth 0 uses 0 and 1,
    // domains 2 and 3, servers 4 and 5, logs 6 and 7. The entries at 8 to 11 keep the opened pair
    // at 12 and 13, where IMAGE_OPENED expects it.
    for (const char* const* picture : {kPictureNetwork,
                                       kPictureNetwork,
                                       kPictureDomain,
                                       kPictureDomain,
                                       kPictureServer,
                                       kPictureServer,
                                       kPictureEventLog,
                                       kPictureEventLog,
                                       kPictureEventLog,
                                       kPictureEventLog,
                                       kPictureEventLog,
                                       kPictureEventLog,
                                       kPictureNetworkOpened,
                                       kPictureNetworkOpened})
        m_Images.Add(picture);
    m_Tree.SetImageList(&m_Images, TVSIL_NORMAL);

    {
        CWaitCursor wait;
        // Domains are listed but not entered; their servers wait for a double click.
        EnumerateNetwork(RESOURCEDISPLAYTYPE_DOMAIN, nullptr, 0, TVI_ROOT);
    }
    HTREEITEM first = m_Tree.GetRootItem();
    // The root is expanded before the search because GetNextVisibleItem passes over items under a
    // collapsed parent.
    m_Tree.Expand(first);
    const CString domain = UserDomainName().c_str();
    for (HTREEITEM item = first; item != nullptr; item = m_Tree.GetNextVisibleItem(item)) {
        if (m_Tree.GetItemText(item) == domain) {
            // Scrolls the user's own domain to the top of the tree; without a match the view stays
            // where it is.
            m_Tree.SelectSetFirstVisible(item);
            break;
        }
    }
    return TRUE;
}

void CConnectDlg::EnumerateNetwork(DWORD stopType, NETRESOURCE* container, int depth, HTREEITEM parent)
{
    HANDLE walk = nullptr;
    if (WNetOpenEnum(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, container, &walk) != NO_ERROR)
        return;
    // Each level of the recursion has its own buffer: the entry passed down as container, and the
    // strings it points to, lie in this one and must last until the deeper call returns.
    std::vector<BYTE> buffer(kFirstBuffer);
    while (true) {
        // Both values are overwritten by the call, so they are set anew for each entry.
        DWORD count = 1;
        auto size = static_cast<DWORD>(buffer.size());
        const DWORD status = WNetEnumResource(walk, &count, buffer.data(), &size);
        // The call has put the needed size into size; the same entry is then asked for again with
        // a larger buffer.
        if (status == ERROR_MORE_DATA && size > buffer.size()) {
            buffer.assign(size, 0);
            continue;
        }
        // Running out of entries ends the loop here, and so does an error; the items added so far
        // stay in the tree.
        if (status != NO_ERROR || count == 0)
            break;
        auto* resource = reinterpret_cast<NETRESOURCE*>(buffer.data());
        HTREEITEM item = m_Tree.InsertItem(resource->lpRemoteName != nullptr ? resource->lpRemoteName : "",
                                           2 * depth,
                                           2 * depth + 1,
                                           parent,
                                           TVI_LAST);
        m_Tree.SetItemData(item, resource->dwDisplayType);
        // An item of the stop type has been inserted by now, but is not descended into.
        if (resource->dwDisplayType != stopType && (resource->dwUsage & RESOURCEUSAGE_CONTAINER) != 0)
            EnumerateNetwork(stopType, resource, depth + 1, item);
    }
    WNetCloseEnum(walk);
}

void CConnectDlg::ListEventLogs(HTREEITEM server)
{
    HKEY machine = nullptr;
    // On failure the server stays without children, so another double click tries again.
    if (RegConnectRegistry(m_Tree.GetItemText(server), HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS)
        return;
    // Listing needs no more than enumerating and reading.
    HKEY logs = nullptr;
    if (RegOpenKeyEx(machine, kEventLogKey, 0, KEY_READ, &logs) == ERROR_SUCCESS) {
        char name[kLogNameLimit + 1];
        for (DWORD index = 0;; ++index) {
            // The call replaces the size with the length of the name found, so the full size is
            // restored for each key.
            DWORD size = sizeof name;
            const LONG status = RegEnumKeyEx(logs, index, name, &size, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_MORE_DATA)
                continue;  // a name longer than the field takes
            if (status != ERROR_SUCCESS)
                break;
            // Logs lie at depth 3, hence pictures 6 and 7 by the rule of EnumerateNetwork.
            HTREEITEM item = m_Tree.InsertItem(name, 6, 7, server, TVI_LAST);
            m_Tree.SetItemData(item, ITEM_EVENTLOG);
        }
        RegCloseKey(logs);
    }
    RegCloseKey(machine);
}

void CConnectDlg::OnTreeDblClk()
{
    HTREEITEM item = m_Tree.GetSelectedItem();
    if (item == nullptr)
        return;
    const DWORD_PTR type = m_Tree.GetItemData(item);
    if (type == ITEM_EVENTLOG) {
        OnOK();
        return;
    }
    // Children mean that the item has been listed before; listing it again would add them twice.
    if (m_Tree.ItemHasChildren(item))
        return;
    if (type == RESOURCEDISPLAYTYPE_DOMAIN) {
        CWaitCursor wait;
        CString name = m_Tree.GetItemText(item);
        // The container is rebuilt from the item's text alone. Its name points into the string's
        // own buffer, so name must stay alive and unchanged until the enumeration is over.
        NETRESOURCE domain{RESOURCE_GLOBALNET,
                           RESOURCETYPE_ANY,
                           RESOURCEDISPLAYTYPE_DOMAIN,
                           RESOURCEUSAGE_CONTAINER,
                           nullptr,
                           name.GetBuffer(0),
                           nullptr,
                           nullptr};
        // Servers go in at depth 2, below the network and the domain, and are the stop type, so
        // their shares are not listed.
        EnumerateNetwork(RESOURCEDISPLAYTYPE_SERVER, &domain, 2, item);
        name.ReleaseBuffer();
        m_Tree.SetItemImage(item, IMAGE_OPENED, IMAGE_OPENED_SELECTED);
    } else if (type == RESOURCEDISPLAYTYPE_SERVER) {
        CWaitCursor wait;
        ListEventLogs(item);
        m_Tree.SetItemImage(item, IMAGE_OPENED, IMAGE_OPENED_SELECTED);
    }
}

void CConnectDlg::OnTreeSelChanged(HTREEITEM item)
{
    const DWORD_PTR type = m_Tree.GetItemData(item);
    if (item != nullptr && type == ITEM_EVENTLOG) {
        // A log's parent item is its server, so selecting "System" below "\\ALPHA" fills in both
        // fields.
        HTREEITEM parent = m_Tree.GetParentItem(item);
        m_Server.SetWindowText(parent != nullptr ? m_Tree.GetItemText(parent) : CString());
        m_Log.SetWindowText(parent != nullptr ? m_Tree.GetItemText(item) : CString());
    } else if (type == RESOURCEDISPLAYTYPE_SERVER) {
        m_Server.SetWindowText(m_Tree.GetItemText(item));
        m_Log.SetWindowText("");
    } else {
        // Any other item, such as a domain, empties both fields, and OnOK then refuses until names
        // are given.
        m_Server.SetWindowText("");
        m_Log.SetWindowText("");
    }
}

void CConnectDlg::OnOK()
{
    CString server = m_Server.GetWindowText();
    // "\\ALPHA" becomes "ALPHA"; a name typed without the backslashes is taken as it is.
    if (server.GetLength() > 2 && server.Left(2) == "\\\\")
        server = server.Mid(2);
    const CString log = m_Log.GetWindowText();
    if (server.IsEmpty() || log.IsEmpty()) {
        // The dialog stays open, since the base class's OnOK is not reached, and the stored names
        // keep their former values.
        AfxMessageBox(IDS_CONNECT_NAMES_MISSING);
        return;
    }
    m_strServerName = server;
    m_strLogName = log;
    CDialog::OnOK();
}
