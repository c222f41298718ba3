// CConnectDlg: asks for a computer and one of its event logs (dialog 132, File > Connect). A tree of the
// network (provider, domain, servers) opens level by level; a server's logs are listed from its
// registry. The tree fills in the server and log fields, which the user may also type.
#pragma once

#include "port/ui/ComboBox.h"
#include "port/ui/Dialogs.h"
#include "port/ui/Edit.h"
#include "port/ui/ListCtrl.h"
#include "port/ui/TreeCtrl.h"
#include "port/win32/Network.h"

constexpr UINT IDD_CONNECT = 132;
constexpr UINT IDC_CONNECT_TREE = 1000;
constexpr UINT IDC_CONNECT_SERVER = 1001;
constexpr UINT IDC_CONNECT_LOG = 1028;

void RegisterConnectDialog();

class CConnectDlg : public CDialog, public CTreeCtrlOwner {
public:
    // The item data of an event log; network items hold their display type.
    static constexpr DWORD_PTR ITEM_EVENTLOG = 0;
    // The pictures of an item that a double click has opened.
    static constexpr int IMAGE_OPENED = 12;
    static constexpr int IMAGE_OPENED_SELECTED = 13;

    explicit CConnectDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTreeSelChanged(HTREEITEM item) override;
    void OnTreeDblClk() override;

    // After IDOK: both non-empty, the server without a leading "\\".
    const CString& GetServerName() const { return m_strServerName; }
    const CString& GetLogName() const { return m_strLogName; }
    CTreeCtrl& GetTree() { return m_Tree; }
    CComboBox& GetLogField() { return m_Log; }

private:
    // Adds the resources below the container (null: the whole network) under the parent at that depth,
    // descending at once into each container whose display type is not the stop type.
    void EnumerateNetwork(DWORD stopType, NETRESOURCE* container, int depth, HTREEITEM parent);
    void ListEventLogs(HTREEITEM server);

    CTreeCtrl m_Tree;
    CEdit m_Server;
    CComboBox m_Log;
    CImageList m_Images;
    CString m_strServerName;
    CString m_strLogName;
};
