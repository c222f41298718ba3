/*
 * Carries data between the program and Qt's clipboard and drag and drop, using Win32-style format
 * numbers. Registered numbers map to MIME types, and MimeOf() makes that step for both sides. A
 * COleDataSource is wrapped in a SourceMime, which lists its types at once but renders delayed
 * formats only when a reader asks. COleDataObject is the reading side and hands the bytes back as
 * a file or as text.
 */
#include "port/ui/Clipboard.h"

#include "port/afx/Exceptions.h"
#include "port/ui/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Guards both tables below, which have to grow together.
std::mutex formatLock;
std::map<std::string, UINT>& FormatNumbers()
{
    static std::map<std::string, UINT> numbers;
    return numbers;
}
// A format's position here is its number minus kFirstRegisteredFormat, so entries are only
// appended.
std::vector<QString>& FormatTypes()
{
    static std::vector<QString> types;
    return types;
}

constexpr UINT kFirstRegisteredFormat = 0xC000;

// Returns an empty string for a number that was never registered; callers take that as "format not
// available".
QString MimeOf(UINT format)
{
    if (format == CF_TEXT)
        return QStringLiteral("text/plain");
    std::lock_guard<std::mutex> guard(formatLock);
    std::size_t index = format - kFirstRegisteredFormat;
    if (format < kFirstRegisteredFormat || index >= FormatTypes().size())
        return {};
    return FormatTypes()[index];
}

// While this is empty, DoDragDrop() runs a real Qt drag.
DragDropHandler& DragHandler()
{
    static DragDropHandler handler;
    return handler;
}

// Whether the clipboard offers each format, kept up to date by the clipboard's change signal.
struct ClipboardWatch {
    QStringList formats;
    bool known = false;
    QMetaObject::Connection changed;
};
ClipboardWatch& Watch()
{
    static ClipboardWatch watch;
    return watch;
}

}  // namespace

// The same name always gets the same number, compared with case. Each capital after the first
// character gets a hyphen before it: "EventList" becomes "application/x-event-list", and "RTF"
// becomes "application/x-r-t-f".
UINT RegisterClipboardFormat(LPCTSTR name)
{
    if (name == nullptr || *name == '\0')
        return 0;
    std::lock_guard<std::mutex> guard(formatLock);
    auto found = FormatNumbers().find(name);
    if (found != FormatNumbers().end())
        return found->second;
    std::string type = "application/x-";
    for (const char* p = name; *p != '\0'; ++p) {
        if (std::isupper(static_cast<unsigned char>(*p)) && p != name)
            type += '-';
        type += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    // Taken before the type is appended, so it matches the new entry's index: the first format
    // gets 0xC000, the second 0xC001.
    UINT number = kFirstRegisteredFormat + static_cast<UINT>(FormatTypes().size());
    FormatTypes().push_back(QString::fromLatin1(type.c_str()));
    FormatNumbers().emplace(name, number);
    return number;
}

struct COleDataSource::Data {
    QByteArray text;
    // Tells an empty cached text, which is still offered, from no text at all.
    bool hasText = false;
    std::vector<UINT> delayed;
};

namespace {

// The data as the clipboard or a drag holds it: registered formats are rendered by the source when a
// reader asks for them.
class SourceMime final : public QMimeData {
public:
    SourceMime(COleDataSource* source, bool owning) : source(source), owning(owning) {}
    ~SourceMime() override
    {
        // On the clipboard the source lives exactly as long as this object; in a drag it stays
        // with the caller.
        if (owning)
            delete source;
    }
    COleDataSource* source;
    bool owning;
    // Filled by MakeMimeData(), so that listing the formats renders nothing.
    QStringList types;

    QStringList formats() const override { return types; }
    bool hasFormat(const QString& type) const override { return types.contains(type); }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        // The text was stored in the base class by setText(), so the base class returns it.
        if (type == QLatin1String("text/plain"))
            return QMimeData::retrieveData(type, QMetaType(QMetaType::QString));
        for (UINT format : source->Formats()) {
            if (MimeOf(format) != type)
                continue;
            CMemFile file;
            try {
                // A refused or failed rendering gives an invalid variant, which the reader sees as
                // empty data.
                if (!source->OnRenderFileData(format, &file))
                    return {};
            } catch (CException* e) {
                e->Delete();
                return {};
            }
            // The length has to be read before Detach(), which takes the buffer away from the
            // file.
            DWORD length = file.GetLength();
            BYTE* bytes = file.Detach();
            QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
            // Detach() made the buffer ours, and the QByteArray holds its own copy.
            std::free(bytes);
            return data;
        }
        return {};
    }
};

}  // namespace

COleDataSource::COleDataSource() : m_data(std::make_unique<Data>()) {}
COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheText(const CString& text)
{
    m_data->text = QByteArray(static_cast<LPCTSTR>(text), text.GetLength());
    m_data->hasText = true;
}

// Only notes the number. Call it before the source goes to the clipboard or a drag, because the
// offered types are listed at that point.
void COleDataSource::DelayRenderFileData(UINT format)
{
    m_data->delayed.push_back(format);
}

const std::vector<UINT>& COleDataSource::Formats() const
{
    return m_data->delayed;
}

// Renders nothing, so a delayed format that ends up here yields no data.
BOOL COleDataSource::OnRenderFileData(UINT /*format*/, CFile* /*file*/)
{
    return FALSE;
}

QMimeData* COleDataSource::MakeMimeData(bool owning)
{
    auto* mime = new SourceMime(this, owning);
    if (m_data->hasText) {
        mime->setText(QString::fromLatin1(m_data->text));
        mime->types.append(QStringLiteral("text/plain"));
    }
    for (UINT format : m_data->delayed) {
        QString type = MimeOf(format);
        if (!type.isEmpty())
            mime->types.append(type);
    }
    return mime;
}

// Takes over the source, which must come from new and must not be used by the caller afterwards:
// the clipboard owns the mime data and that deletes the source. Without a clipboard it is deleted
// right here.
void COleDataSource::SetClipboard()
{
    if (QGuiApplication::clipboard() == nullptr) {
        delete this;
        return;
    }
    QGuiApplication::clipboard()->setMimeData(MakeMimeData(true));
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed)
{
    if (DragHandler())
        return DragHandler()(*this, allowed);
    auto* drag = new QDrag(static_cast<QObject*>(QApplication::activeWindow()));
    // The drag owns the mime data, but the mime data does not own this source.
    drag->setMimeData(MakeMimeData(false));
    Qt::DropActions actions;
    if ((allowed & DROPEFFECT_COPY) != 0)
        actions |= Qt::CopyAction;
    if ((allowed & DROPEFFECT_MOVE) != 0)
        actions |= Qt::MoveAction;
    if ((allowed & DROPEFFECT_LINK) != 0)
        actions |= Qt::LinkAction;
    Qt::DropAction result = drag->exec(actions, Qt::CopyAction);
    if (result == Qt::MoveAction)
        return DROPEFFECT_MOVE;
    if (result == Qt::CopyAction)
        return DROPEFFECT_COPY;
    return DROPEFFECT_NONE;
}

// Replaces the delayed data with a plain copy that no longer needs the source. It acts only when
// the clipboard still holds a SourceMime of this program, so data from elsewhere is left alone.
void COleDataSource::FlushClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || !clipboard->ownsClipboard())
        return;
    const QMimeData* current = clipboard->mimeData();
    if (current == nullptr || dynamic_cast<const SourceMime*>(current) == nullptr)
        return;
    auto* copy = new QMimeData;
    for (const QString& type : current->formats()) {
        // Asking for the data is what renders a delayed format.
        QByteArray data = current->data(type);
        // Formats that rendered to nothing are dropped, but an empty text is kept as text.
        if (!data.isEmpty() || type == QLatin1String("text/plain"))
            copy->setData(type, data);
    }
    // Must come last: it deletes the previous mime data, which current points to, and the source
    // with it.
    clipboard->setMimeData(copy);
}

COleDataObject::COleDataObject() = default;
COleDataObject::~COleDataObject() = default;

// Keeps no pointer to the data. Mime() asks the clipboard anew on each use, so a later change of
// its content is seen.
BOOL COleDataObject::AttachClipboard()
{
    m_bClipboard = QGuiApplication::clipboard() != nullptr;
    m_pData = nullptr;
    return m_bClipboard ? TRUE : FALSE;
}

// The pointer is borrowed; the data has to stay alive until Release() or another attach.
void COleDataObject::Attach(const QMimeData* data)
{
    m_bClipboard = false;
    m_pData = data;
}

void COleDataObject::Release()
{
    m_bClipboard = false;
    m_pData = nullptr;
}

const QMimeData* COleDataObject::Mime() const
{
    if (m_bClipboard)
        return QGuiApplication::clipboard() != nullptr ? QGuiApplication::clipboard()->mimeData() : nullptr;
    return m_pData;
}

BOOL COleDataObject::IsDataAvailable(UINT format)
{
    const QMimeData* mime = Mime();
    QString type = MimeOf(format);
    return mime != nullptr && !type.isEmpty() && mime->hasFormat(type) ? TRUE : FALSE;
}

// Null means the format is not offered, while an offered format without data gives an empty file.
// The caller owns the returned file.
CFile* COleDataObject::GetFileData(UINT format)
{
    const QMimeData* mime = Mime();
    QString type = MimeOf(format);
    if (mime == nullptr || type.isEmpty() || !mime->hasFormat(type))
        return nullptr;
    QByteArray data = mime->data(type);
    auto* file = new CMemFile;
    if (!data.isEmpty())
        file->Write(data.constData(), static_cast<UINT>(data.size()));
    // Writing leaves the position at the end, and readers expect to begin at the first byte.
    file->SeekToBegin();
    return file;
}

CString COleDataObject::GetText()
{
    const QMimeData* mime = Mime();
    return mime != nullptr && mime->hasText() ? FromQString(mime->text()) : CString();
}

// Answers from a cached list of formats. The first call sets up the cache and the change signal;
// later calls need not query the clipboard's data.
BOOL IsClipboardFormatAvailable(UINT format)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return FALSE;
    ClipboardWatch& watch = Watch();
    if (!watch.known) {
        // Captures nothing, since it runs long after this call has returned.
        auto refresh = [] {
            ClipboardWatch& w = Watch();
            const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
            w.formats = mime != nullptr ? mime->formats() : QStringList();
        };
        watch.changed = QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, refresh);
        // The signal only announces later changes, so the current content is read once by hand.
        refresh();
        watch.known = true;
    }
    QString type = MimeOf(format);
    return !type.isEmpty() && watch.formats.contains(type) ? TRUE : FALSE;
}

// Returns the replaced handler so that the caller can put it back; passing an empty one brings
// back the Qt drag.
DragDropHandler SetDragDropHandler(DragDropHandler handler)
{
    DragDropHandler previous = std::move(DragHandler());
    DragHandler() = std::move(handler);
    return previous;
}
