/*
 * Takes pictures of the program's windows and writes a text description of their controls. When
 * the environment asks for it, a single static runner drives itself with one-shot timers: each
 * step waits, sends one command or, when none are left, writes the files and ends the process. A
 * count of worker waits holds the steps back, and a list of skipped command ids passes from the
 * steps to the writer. The writer can also be called directly, without the timers.
 */
#include "port/ui/Screenshot.h"

#include "port/ui/FrameWnd.h"
#include "port/ui/QtText.h"
#include "port/ui/WinApp.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A count, not a flag, so that scopes can nest: with two open, the end of the inner one leaves 1
// and the steps still wait. It has no lock, so scopes belong on the GUI thread, where the steps
// read it.
int workerWaits = 0;
std::vector<UINT> skippedCommands;

// Menu and button texts without their mnemonic marks ("&&" stays one '&').
QString Shown(QString text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&');
            // A single mark goes and the character after it stays, so "&Open" gives "Open". A mark
            // at the very end has nothing after it and is dropped.
            if (i + 1 < text.size())
                ++i;
            else
                continue;
        }
        out += text[i];
    }
    return out;
}

// Keeps a control's text on one line of windows.txt. The cut to 500 characters comes before the
// line breaks are spelled out, so the result can be longer than 500.
QString EditText(QString text)
{
    text = text.left(500);
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

// Appends one line or more for each kind of control it knows, at any depth below top, and passes
// over the rest. The order of the casts matters where one class derives from another.
void DescribeControls(QWidget* top, QStringList& lines)
{
    const QString indent = QStringLiteral("    ");
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Visibility is judged relative to top, so this works even when top itself is not on the
        // screen. Controls on the hidden pages of a tabbed window are left out.
        if (!widget->isVisibleTo(top))
            continue;
        if (qobject_cast<QHeaderView*>(widget) != nullptr)
            continue;  // a list's headings are told with the list
        // Tested before the casts: a text window draws its own text, so the property is all that
        // can be told of it.
        if (const QVariant count = widget->property(TEXT_LINES_PROPERTY); count.isValid()) {
            lines.append(indent + QStringLiteral("text\t%1 lines").arg(count.toInt()));
            continue;
        }
        // Must come before the general item view, from which QTreeWidget derives; otherwise a tree
        // would be told as a list with a row count.
        if (auto* items = qobject_cast<QTreeWidget*>(widget)) {
            for (QTreeWidgetItemIterator it(items); *it != nullptr; ++it) {
                int depth = 0;
                // Depth is the number of ancestors: an item with two of them is indented by four
                // spaces.
                for (QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent())
                    ++depth;
                lines.append(indent + QStringLiteral("tree\t") + QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0));
            }
        } else if (auto* tree = qobject_cast<QAbstractItemView*>(widget)) {
            QAbstractItemModel* model = tree->model();
            if (model == nullptr)
                continue;
            QStringList headings;
            // A plain list has no headings (the model would number its one column).
            for (int c = 0; qobject_cast<QListView*>(widget) == nullptr && c < model->columnCount(); ++c)
                headings.append(model->headerData(c, Qt::Horizontal).toString());
            lines.append(
                indent +
                QStringLiteral("list\t%1 rows: %2").arg(model->rowCount()).arg(headings.join(QLatin1Char('|'))));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            lines.append(indent + QStringLiteral("combo\t") + EditText(combo->currentText()) + QStringLiteral(" [") +
                         items.join(QLatin1Char('|')) + QLatin1Char(']'));
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            lines.append(indent + QStringLiteral("check\t") +
                         (check->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + Shown(check->text()));
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            lines.append(indent + QStringLiteral("radio\t") +
                         (radio->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + Shown(radio->text()));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            lines.append(indent + QStringLiteral("button\t") + Shown(button->text()));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty())
                lines.append(indent + QStringLiteral("label\t") + Shown(label->text()));
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (qobject_cast<QComboBox*>(line->parentWidget()) != nullptr)
                continue;  // told with its combo box
            lines.append(indent + QStringLiteral("edit\t") + EditText(line->text()));
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            lines.append(indent + QStringLiteral("edit\t") + EditText(edit->toPlainText()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int t = 0; t < tabs->count(); ++t)
                lines.append(indent + QStringLiteral("tab\t") + Shown(tabs->tabText(t)));
        }
    }
}

// Renders the widget itself instead of copying the screen, so a window covered by others still
// comes out whole.
bool Save(QWidget* widget, const QString& path)
{
    return widget->grab().save(path, "PNG");
}

// The steps of screenshot mode. One timer at most is pending, because each step schedules its
// successor only once or ends the process.
class Runner {
public:
    QString directory;
    std::vector<UINT> commands;
    std::size_t next = 0;
    bool started = false;

    void Schedule(int delay)
    {
        // The timer keeps a bare pointer to this object, which must therefore outlive the event
        // loop.
        QTimer::singleShot(delay, qApp, [this] { Step(); });
    }

    void Step()
    {
        if (workerWaits > 0) {
            Schedule(50);
            return;
        }
        auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        // A program without a main frame (the applet's launcher) is shot once its dialog waits.
        if (frame == nullptr && !started && QApplication::activeModalWidget() == nullptr) {
            Schedule(50);
            return;
        }
        // From here on a missing main frame is no longer waited for: if it goes away, the
        // remaining commands are dropped and the pictures are written.
        started = true;
        if (next < commands.size() && frame != nullptr) {
            // The index moves on before the command runs. A step that fires inside the command's
            // modal dialog then takes the following command, not the same one again.
            UINT id = commands[next++];
            // The next step is due first: a command that opens a modal dialog waits inside it.
            Schedule(150);
            CCmdUI ui;
            ui.m_nID = id;
            // Asks for the command's state first, as a menu would before it opens, so that a
            // disabled command is recorded and not carried out.
            frame->UpdateCommand(ui);
            if (!ui.m_bEnabled)
                skippedCommands.push_back(id);
            else
                frame->OnCmdMsg(id, CN_COMMAND, nullptr);
            return;
        }
        bool written = WriteScreenshots(directory.toLocal8Bit().constData());
        // _Exit flushes no stdio buffers and runs no destructors or exit handlers, so pending
        // output has to be pushed out first. The status is 1 when a file could not be written.
        std::fflush(nullptr);
        // Nested loops of open dialogs cannot be unwound from here: end the process at once.
        std::_Exit(written ? 0 : 1);
    }
};

}  // namespace

CWorkerWaitScope::CWorkerWaitScope()
{
    ++workerWaits;
}

CWorkerWaitScope::~CWorkerWaitScope()
{
    --workerWaits;
}

bool WriteScreenshots(const char* directory)
{
    QDir dir(QString::fromLocal8Bit(directory));
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;
    QStringList lines;
    bool ok = true;
    // Only an MDI frame yields main.png. A frame of another kind is found among the other
    // top-level windows below and gets a window-N.png.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    QWidget* main = frame != nullptr ? frame->MainWindow() : nullptr;
    if (main != nullptr) {
        lines.append(QStringLiteral("window\t") + main->windowTitle());
        // Save stands before "&& ok" here and below, so one failed picture does not keep the later
        // ones from being written, yet the result stays false.
        ok = Save(main, dir.filePath(QStringLiteral("main.png"))) && ok;
        int number = 0;
        for (CMDIChildWnd* child : frame->MDIChildren()) {
            QMdiSubWindow* window = child->SubWindow();
            lines.append(QStringLiteral("  child\t") + window->windowTitle());
            DescribeControls(window, lines);
            ok = Save(window, dir.filePath(QStringLiteral("child-%1.png").arg(++number))) && ok;
        }
    }
    std::vector<QWidget*> others;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == main || !widget->isVisible())
            continue;
        Qt::WindowType type = widget->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        others.push_back(widget);
    }
    // Qt promises no order for its top-level widgets; sorting by title makes the numbers of the
    // pictures repeatable. Windows with equal titles stay in the order Qt gave.
    std::stable_sort(
        others.begin(), others.end(), [](QWidget* a, QWidget* b) { return a->windowTitle() < b->windowTitle(); });
    int number = 0;
    for (QWidget* widget : others) {
        lines.append(QStringLiteral("window\t") + widget->windowTitle());
        DescribeControls(widget, lines);
        ok = Save(widget, dir.filePath(QStringLiteral("window-%1.png").arg(++number))) && ok;
        // A sheet's other pages as well, each as the user would open it: window-N-tab-T.png.
        for (QTabWidget* tabs : widget->findChildren<QTabWidget*>()) {
            const int shown = tabs->currentIndex();
            for (int t = 0; t < tabs->count(); ++t) {
                // The current page is already in window-N.png. With three pages and the first one
                // shown, window 1 gives window-1.png, window-1-tab-2.png and window-1-tab-3.png.
                if (t == shown)
                    continue;
                tabs->setCurrentIndex(t);
                ok = Save(widget, dir.filePath(QStringLiteral("window-%1-tab-%2.png").arg(number).arg(t + 1))) && ok;
            }
            // Puts the user's page back. The controls were described before the pages were turned,
            // so windows.txt tells only this page.
            tabs->setCurrentIndex(shown);
        }
    }
    for (UINT id : skippedCommands)
        lines.append(QStringLiteral("skipped\t%1").arg(id));
    QFile file(dir.filePath(QStringLiteral("windows.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1();
    ok = file.write(text) == text.size() && ok;
    file.close();
    return ok;
}

void StartScreenshotMode()
{
    const char* directory = std::getenv("SORVIK_SCREENSHOT_DIR");
    if (directory == nullptr || *directory == '\0')
        return;
    // Static, because the timers call back into it after this function has returned.
    static Runner runner;
    runner.directory = QString::fromLocal8Bit(directory);
    const char* list = std::getenv("SORVIK_SCREENSHOT_COMMANDS");
    if (list != nullptr) {
        for (const QString& part : QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool number = false;
            // Parts that are not decimal numbers are ignored: "101, x,102" gives 101 and 102.
            UINT id = part.trimmed().toUInt(&number);
            if (number)
                runner.commands.push_back(id);
        }
    }
    // Nothing happens until an event loop runs, be it the program's own or that of a dialog.
    runner.Schedule(300);
}
