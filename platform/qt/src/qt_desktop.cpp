// The window-system services the program calls directly.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>

#include "tavrel/platform/qt/key_translation.h"
#include "tavrel/platform/qt/qt_platform.h"
#include "tavrel/platform/qt/window_binding.h"
#include "tavrel/platform/window.h"

namespace tavrel::platform::qt {
namespace {

// The model's Rect is an origin and a size, not two corners.
Rect toRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.width(), r.height()};
}

}  // namespace

// Asks the window system for the modifier keys held now, not those recorded with the last event.
Modifiers QtDesktop::modifiersNow() const {
    return modifiersFrom(QGuiApplication::queryKeyboardModifiers());
}

Point QtDesktop::mousePosition() const {
    const QPoint p = QCursor::pos();
    return Point{p.x(), p.y()};
}

// The primary screen comes first, then every other screen in Qt's order; with no primary screen
// only the others are listed. Each entry pairs the full geometry with the available area.
std::vector<Screen> QtDesktop::screens() const {
    std::vector<Screen> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) out.push_back({toRect(primary->geometry()), toRect(primary->availableGeometry())});
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary) out.push_back({toRect(s->geometry()), toRect(s->availableGeometry())});
    return out;
}

void QtDesktop::bringProcessToFront() {
    platform_.raiseWindows();
}

void QtDesktop::animateResize(Window& window, int width, int height) {
    WindowBinding* b = platform_.existingBindingFor(window);
    // Without a binding, while the window is hidden, or when it is already at the target size, the
    // size is set at once. Only a visible window that changes size is animated, over
    // kResizeMillis.
    if (!b || !b->widget()->isVisible() || (width == window.width() && height == window.height())) {
        window.setSize(width, height);
        return;
    }
    b->animateTo(width, height, kResizeMillis);
}

std::optional<int> QtDesktop::popupMenu(const std::vector<std::string>& rows, Point at) {
    QMenu menu;
    std::vector<QAction*> actions;
    for (const std::string& row : rows)
        actions.push_back(row == "-" ? menu.addSeparator()
                                     : menu.addAction(QString::fromStdString(row)));
    QAction* chosen = menu.exec(QPoint(at.x, at.y));
    // Separators count in the index: for rows Cut, -, Paste, choosing Paste returns 2. Dismissing
    // the menu gives no value.
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (chosen && actions[i] == chosen) return static_cast<int>(i);
    return std::nullopt;
}

// A window not shown yet is answered without making its widgets: made now,
// they would be made at the zoom of the moment, and made again in every face
// and place once the program sets the zoom it opens at.
Rect QtDesktop::structureBounds(const Window& window) const {
    WindowBinding* b = platform_.existingBindingFor(window);
    if (!b) return platform_.frameBeforeShown(window);
    // The frame geometry includes the window-system decorations around the window.
    const QRect f = b->widget()->frameGeometry();
    return {f.left(), f.top(), f.width(), f.height()};
}

// Returns 100 when the primary screen's device pixel ratio is 1.5 or more, and 150 otherwise,
// including when there is no primary screen.
int QtDesktop::defaultZoom() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() >= 1.5 ? 100 : 150;
}

// False on any Wayland platform plugin, such as wayland or wayland-egl; every other platform name
// answers true.
bool QtDesktop::canKeepOnTop() const {
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

namespace {

// "CSV (*.csv)" gives "csv"; a filter of several patterns or of "*" none.
QString extensionOf(const QString& filter) {
    // The extension runs from just after "(*." to the next ")", so "Text (*.txt)" gives "txt".
    // "Tapes (*.txt *.csv)" gives "txt *.csv", which its space rejects, and "All files (*)" has no
    // "(*." at all.
    const qsizetype open = filter.indexOf(QStringLiteral("(*."));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), open);
    if (open < 0 || close < 0) return {};
    const QString ext = filter.mid(open + 3, close - open - 3);
    return ext.contains(QLatin1Char(' ')) || ext.contains(QLatin1Char('*')) ? QString() : ext;
}

}  // namespace

std::optional<std::filesystem::path> QtDesktop::openFileDialog(const std::string& prompt) {
    // The starting folder falls back from the last folder saved to, to Documents, to the home
    // folder, passing over any that is empty or no longer exists.
    QString folder = lastSaveFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(prompt), folder,
                       QStringLiteral("Tapes (*.txt *.csv);;All files (*)"));
    dialog.setObjectName(QStringLiteral("openFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog, or one accepted with nothing selected, gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

std::optional<std::filesystem::path> QtDesktop::saveFileDialog(const std::string& prompt,
                                                               const std::string& suggestedName) {
    QString folder = lastSaveFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(prompt), folder,
                       QStringLiteral("Text (*.txt);;CSV (*.csv);;All files (*)"));
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The type chosen gives a bare name its extension before the dialog asks
    // about replacing a file, so it asks about the file that will be written.
    dialog.setDefaultSuffix(extensionOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(extensionOf(f)); });
    dialog.selectFile(QString::fromStdString(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString chosen = dialog.selectedFiles().constFirst();
    // A dialog of the desktop's own may ignore the suffix: added here then.
    const QString ext = extensionOf(dialog.selectedNameFilter());
    // A name given as "report" under the CSV filter becomes "report.csv"; a name that already has
    // any suffix is kept as typed.
    if (!ext.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) chosen += QLatin1Char('.') + ext;
    // Only saving updates the remembered folder, which both dialogs start from next time.
    lastSaveFolder_ = QFileInfo(chosen).absolutePath();
    // The name is encoded with Qt's file-name encoding for the local system.
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

}  // namespace tavrel::platform::qt
