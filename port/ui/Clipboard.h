// Exchanging data by clipboard and by drag and drop. A COleDataSource offers plain text and formats
// registered by name, rendered when a reader asks (OnRenderFileData); a COleDataObject reads what the
// clipboard or a drop offers. A registered format is the MIME type "application/x-" followed by its
// name in lower case with a hyphen before each inner capital ("SorvikClipboard":
// "application/x-sorvik-clipboard"), which other instances of the program read as well.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Files.h"
#include "port/win32/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class QMimeData;

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

// Key states of a drag, as at home.
constexpr DWORD MK_LBUTTON = 0x0001;
constexpr DWORD MK_RBUTTON = 0x0002;
constexpr DWORD MK_SHIFT = 0x0004;
constexpr DWORD MK_CONTROL = 0x0008;

constexpr UINT CF_TEXT = 1;

// The number of a format registered by name; the same name gives the same number.
UINT RegisterClipboardFormat(LPCTSTR name);

class COleDataSource {
public:
    COleDataSource();
    virtual ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // Plain text, offered as it is.
    void CacheText(const CString& text);
    // A registered format, rendered by OnRenderFileData when a reader asks for it.
    void DelayRenderFileData(UINT format);
    // Writes the format into file; FALSE when it has nothing to give.
    virtual BOOL OnRenderFileData(UINT format, CFile* file);

    // Puts the data on the clipboard; the clipboard takes the object over (created with new).
    void SetClipboard();
    // Runs a drag of the data; the effect the target chose (none when the drop was refused).
    DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE);

    // Replaces what the clipboard holds from this program by a fully rendered copy, so that it stays
    // readable whatever happens to the object that rendered it.
    static void FlushClipboard();

    // For the layer: the data as Qt offers it, and the formats rendered on request.
    QMimeData* MakeMimeData(bool owning);
    const std::vector<UINT>& Formats() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Reads the clipboard from now on.
    BOOL AttachClipboard();
    // For the layer: reads a drop's data.
    void Attach(const QMimeData* data);
    void Release();

    BOOL IsDataAvailable(UINT format);
    // The format's bytes as a memory file of the caller's, or null when it is not offered.
    CFile* GetFileData(UINT format);
    // The plain text, empty when none is offered.
    CString GetText();

private:
    const QMimeData* Mime() const;

    bool m_bClipboard = false;
    const QMimeData* m_pData = nullptr;
};

// Whether the clipboard offers plain text or the format; refreshed when the clipboard changes, so that
// asking costs no round trip to the display.
BOOL IsClipboardFormatAvailable(UINT format);

// For tests: a drag answers with the handler's effect instead of running (a display-less platform ends
// every drag at once).
using DragDropHandler = std::function<DROPEFFECT(COleDataSource& source, DROPEFFECT allowed)>;
DragDropHandler SetDragDropHandler(DragDropHandler handler);
