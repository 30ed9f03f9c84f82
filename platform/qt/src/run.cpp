#include "tavrel/platform/qt/run.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

namespace tavrel::platform::qt {
namespace {

// The first paint event starts the window's first frame, which the other
// widgets' paints complete; "painted" is said at the next loop turn, once the
// whole frame went to the window system, so the measure covers what the user sees.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QtEventLoop& loop) : loop_(loop) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                std::fputs("painted\n", stdout);  // the measuring side reads this line
                std::fflush(stdout);
                loop_.quit();
            });
        }
        return false;
    }

  private:
    QtEventLoop& loop_;
    bool seen_ = false;
};

// Grabs the first window that paints, a moment after it did, and ends the
// run: 0 when the grab shows something drawn (more than a few colours), 1
// when it is blank, 2 when no window painted in time.
class SelfTest : public QObject {
  public:
    explicit SelfTest(QtEventLoop& loop) : loop_(loop) {
        QTimer::singleShot(kPatienceMillis, this, [this] { finish(2, "nothing painted"); });
    }
    int result() const { return result_; }

  protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        if (e->type() != QEvent::Paint || window_ || !target->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(target)->window();
        if (!window->isVisible()) return false;
        window_ = window;
        QTimer::singleShot(kSettleMillis, this, [this] { grab(); });
        return false;
    }

  private:
    static constexpr int kPatienceMillis = 15000;
    static constexpr int kSettleMillis = 300;

    void grab() {
        if (!window_) return finish(2, "the painted window went away");
        const QImage shot = window_->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
        const std::string said = "painted " + std::to_string(shot.width()) + "x" +
                                 std::to_string(shot.height()) + ", " +
                                 std::to_string(colours.size()) + " colours";
        finish(colours.size() > 3 ? 0 : 1, said);
    }
    void finish(int code, const std::string& said) {
        if (result_ >= 0) return;
        result_ = code;
        std::fprintf(stdout, "self-test: %s\n", said.c_str());
        std::fflush(stdout);
        loop_.quit();
    }

    QtEventLoop& loop_;
    QPointer<QWidget> window_;
    int result_ = -1;
};

}  // namespace

int runApplication(int& argc, char** argv,
                   const std::function<std::shared_ptr<void>(QtPlatform&)>& start,
                   const RunOptions& options) {
    QApplication qapp(argc, argv);
    const QtOptions& identity = options.platform;
    if (!identity.productName.empty())
        QApplication::setApplicationName(QString::fromStdString(identity.productName));
    if (!identity.desktopFileName.empty())
        QApplication::setDesktopFileName(QString::fromStdString(identity.desktopFileName));
    QtPlatform platform(options.platform);
    FirstPaint probe(platform.eventLoop());
    if (options.quitAfterFirstPaint) qapp.installEventFilter(&probe);
    std::unique_ptr<SelfTest> selfTest;
    if (options.selfTest) {
        selfTest = std::make_unique<SelfTest>(platform.eventLoop());
        qapp.installEventFilter(selfTest.get());
    }
    std::shared_ptr<void> program = start(platform);
    const int code = platform.eventLoop().run();
    program.reset();
    return selfTest ? selfTest->result() : code;
}

}  // namespace tavrel::platform::qt
