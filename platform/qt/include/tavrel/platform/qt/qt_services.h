// The services of the desktop backend, each a thin layer over Qt: beep and
// message box (QApplication, QMessageBox), URLs (QDesktopServices), clipboard,
// clock (QElapsedTimer, QDateTime), locale forms (QLocale), pictures from the
// resources folder, the desktop's window services, printing (QPrinter and its
// dialogs) and HTTP (QNetworkAccessManager).
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tavrel/platform/http.h"
#include "tavrel/platform/printing.h"
#include "tavrel/platform/services.h"

class QNetworkAccessManager;
class QPrinter;
class QWidget;

namespace tavrel::platform::qt {

class QtPlatform;

class QtSystem : public SystemService {
  public:
    // title: the program's name, over its message boxes.
    explicit QtSystem(std::string title = {}) : title_(std::move(title)) {}
    void beep() override;
    void messageBox(const std::string& text) override;
    void openUrl(const std::string& url) override;

  private:
    std::string title_;
};

class QtClipboard : public Clipboard {
  public:
    std::optional<std::string> text() const override;
    void setText(const std::string& text) override;
};

class QtClock : public Clock {
  public:
    QtClock() { started_.start(); }
    std::int64_t microseconds() const override { return started_.nsecsElapsed() / 1000; }
    double secondsSince1904() const override;
    DateTime now() const override;

  private:
    QElapsedTimer started_;
};

class QtLocale : public Locale {
  public:
    char32_t decimalSeparator() const override;
    // The locale's long date form with short day and month names.
    std::string abbreviatedDate(const DateTime& when) const override;
    // The locale's long time form without the time zone.
    std::string longTime(const DateTime& when) const override;
};

// Decoded pictures: files by path (with their @2x twins), kept for the run.
class PictureCache {
  public:
    // The file's image for a device pixel ratio; null when unreadable.
    QImage file(const std::filesystem::path& path, qreal ratio);

  private:
    std::map<std::pair<std::string, bool>, QImage> files_;
};

class QtResources : public Resources {
  public:
    // No folder: share/PRODUCT/resources beside the executable's folder.
    QtResources(std::optional<std::filesystem::path> folder, const std::string& product);
    PicturePtr loadPicture(const std::string& fileName) override;
    // Resource cursors do not exist here: none, so callers use a standard one.
    std::optional<Cursor> cursor(int resourceNumber) override;
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

  private:
    std::optional<std::filesystem::path> folder_;
};

class QtDesktop : public Desktop {
  public:
    explicit QtDesktop(QtPlatform& platform) : platform_(platform) {}
    Modifiers modifiersNow() const override;
    Point mousePosition() const override;
    std::vector<Screen> screens() const override;
    void bringProcessToFront() override;
    // Slides the frame to the new size over a short animation, top-left fixed;
    // the model takes the size at once.
    void animateResize(Window& window, int width, int height) override;
    std::optional<int> popupMenu(const std::vector<std::string>& rows, Point at) override;
    // The frame around the content, title bar (and menu bar) included.
    Rect structureBounds(const Window& window) const override;
    // Wayland leaves a window's stacking to the compositor: no "stays on top".
    bool canKeepOnTop() const override;
    // The display's 18-point design text drawn as 96-dpi pixels shows digits
    // 13 pixels high; at 150 % they are 20. A screen scaled by 1.5 or more
    // shows them large enough at 100 %, and a larger zoom would leave such a
    // screen (1080 lines at scale 2 hold 540 design lines) no room for the tape.
    int defaultZoom() const override;
    // Opens in the folder last saved to (else Documents, else home); a name
    // typed without an extension gets the chosen type's.
    std::optional<std::filesystem::path> openFileDialog(const std::string& prompt) override;
    std::optional<std::filesystem::path> saveFileDialog(const std::string& prompt,
                                                        const std::string& suggestedName) override;

    static constexpr int kResizeMillis = 120;

  private:
    QtPlatform& platform_;
    QString lastSaveFolder_;
};

class QtPrinting : public Printing {
  public:
    QtPrinting();
    ~QtPrinting() override;
    bool pageSetupDialog(PageSetup& setup) override;
    std::unique_ptr<Graphics> printDialog(const PageSetup& setup) override;
    bool writePdf(const std::filesystem::path& file, double width, double height,
                  const std::function<void(Graphics&)>& draw) override;

    // Prints into this PDF file without asking (tests, and printing to a file).
    void printToFile(std::optional<std::filesystem::path> pdf) { toFile_ = std::move(pdf); }

  private:
    QPrinter& printer();

    std::unique_ptr<QPrinter> printer_;
    std::optional<std::filesystem::path> toFile_;
};

class QtHttp : public HttpTransport {
  public:
    // The program's own error codes (HttpError) reach onError; the time-out
    // covers the whole request, however the server drips.
    explicit QtHttp(EventLoop& loop, int timeoutMs = kHttpDeadlineMs);
    ~QtHttp() override;
    void get(const std::string& url, HttpCallbacks callbacks) override;
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

    // While held, requests wait (in order) instead of going out: the
    // platform holds them until the program's first window has painted,
    // since starting the network stack costs that first paint more than
    // the program's own start-up. The time-out runs from the release.
    void hold() { holding_ = true; }
    void release();
    std::size_t heldRequests() const { return held_.size(); }

  private:
    QNetworkAccessManager& manager();
    void start(const std::string& url, const std::string& address,
               std::shared_ptr<HttpCallbacks> cb);

    EventLoop& loop_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    int timeoutMs_;
    bool holding_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace tavrel::platform::qt
