// The desktop backend's real services: HTTP against a server this test runs
// on 127.0.0.1, printing into a PDF file, the event loop's user-input-free
// wait, the window services, the menu bar and the translation of Qt's input.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "calculator_on_qt.h"
#include "tavrel/platform/http.h"
#include "tavrel/platform/printing.h"
#include "tavrel/platform/qt/key_translation.h"
#include "tavrel/platform/qt/window_binding.h"

namespace tavrel::qttest {
namespace {

using platform::qt::QtPlatform;

// Answers every request with the given raw response (or, if empty, never).
class OneShotServer {
  public:
    // Listens on the loopback address at a port the system picks, so tests never clash over a
    // fixed port. On each new connection, onConnection runs first. Then every chunk of request
    // bytes is drained and answered with the whole canned response, and the socket is closed. With
    // an empty response the request is read and nothing is ever sent, so the client waits until
    // its own timeout ends it.
    explicit OneShotServer(QByteArray response) : response_(std::move(response)) {
        server_.listen(QHostAddress::LocalHost);
        // The hook runs before the pending socket is taken or read, so a test sees its state at
        // the moment the client connects.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            if (onConnection) onConnection();
            QTcpSocket* s = server_.nextPendingConnection();
            // The socket is the slot's context object, so the slot is dropped together with the
            // socket.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // The request is never parsed: every method and path gets the same answer.
                s->readAll();
                if (response_.isEmpty()) return;
                s->write(response_);
                s->disconnectFromHost();
            });
        });
    }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    // Empty by default and checked at each connection, so a test may set it after construction;
    // connections made before it is set are simply not seen.
    std::function<void()> onConnection;

  private:
    QByteArray response_;
    QTcpServer server_;
};

// What fetch collected. Status and error are optional so the wait can tell "nothing yet" from a
// value; if the 10-second wait runs out, both stay empty.
struct Answer {
    std::optional<int> status;
    std::string body;
    std::string url;
    platform::HttpHeaders headers;
    std::optional<int> error;
};

// Starts a GET through a client made on the platform's HTTP service. The callbacks fill the local
// Answer by reference. The platform's event loop then spins until a page or an error has arrived,
// or 10000 ms pass, and whatever arrived is returned.
Answer fetch(QtPlatform& p, const std::string& url) {
    platform::HttpClient client(p.http());
    Answer a;
    client.onPageReceived = [&](const std::string& u, int status, const platform::HttpHeaders& h,
                                const std::string& body) {
        a.url = u;
        a.status = status;
        a.headers = h;
        a.body = body;
    };
    client.onError = [&](int code) { a.error = code; };
    client.get(url);
    // The wait's result is not checked here; each test reads status and error instead.
    p.eventLoop().runUntil([&] { return a.status || a.error; }, 10000);
    return a;
}

// The Content-Length of 10 covers "1.2.3" (5), the CR LF (2) and "new" (3), so the body arrives
// whole, line break included.
TEST(Http, PageDeliversBodyStatusAndHeaders) {
    QtPlatform p;
    OneShotServer server(
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 10\r\n"
        "Connection: close\r\n\r\n1.2.3\r\nnew");
    Answer a = fetch(p, server.url("/tavrel/versionMac.txt"));
    ASSERT_FALSE(a.error) << *a.error;
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "1.2.3\r\nnew");
    EXPECT_EQ(a.url, server.url("/tavrel/versionMac.txt"));
    // The headers are a sequence of name/value pairs, and the match is exact on both name and
    // value.
    EXPECT_NE(std::find(a.headers.begin(), a.headers.end(),
                        std::make_pair(std::string("Content-Type"), std::string("text/plain"))),
              a.headers.end());
}

// Notes the first paint event a widget gets.
class PaintWatch : public QObject {
  public:
    // Installs itself as an event filter on the widget; painted turns true at the first Paint and
    // then stays true.
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool painted = false;

  protected:
    // Returns false so every event, paint included, still reaches the widget.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The network stack starts after the program's first window is on the
// screen: a request asked for while that window is about to show waits for
// its first paint. Without a window showing, and once one has painted,
// requests go at once.
TEST(Http, RequestsWaitForTheFirstWindowsFirstPaint) {
    // Three phases share one client and one cumulative page count: no window shown, a window shown
    // but not yet painted, and after that paint.
    QtPlatform p;
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n1.2.3");
    const std::string url = server.url("/tavrel/versionMac.txt");
    platform::HttpClient client(p.http());
    int pages = 0;
    client.onPageReceived = [&](const std::string&, int, const platform::HttpHeaders&,
                                const std::string&) { ++pages; };
    client.onError = [&](int code) { ADD_FAILURE() << "error " << code; };
    // pages only grows, so each phase waits for the next total: 1, then 2, then 3.
    auto answered = [&](int n) {
        return p.eventLoop().runUntil([&] { return pages == n; }, 10000);
    };

    client.get(url);
    // With no window showing, the request goes out at once and none is held.
    EXPECT_EQ(p.http().heldRequests(), 0u) << "no window is showing";
    ASSERT_TRUE(answered(1));

    platform::Application app(p);
    auto w = app.makeWindow<platform::Window>("first");
    w->show();
    ASSERT_NE(p.widgetFor(*w), nullptr);
    PaintWatch watch(p.widgetFor(*w));
    std::vector<bool> paintedAtConnection;
    // Set only now, so the first phase's connection is not recorded; exactly one entry, true,
    // means the held request connected only after the paint.
    server.onConnection = [&] { paintedAtConnection.push_back(watch.painted); };
    client.get(url);
    // The window was just shown and has not painted yet, so this request is held.
    EXPECT_EQ(p.http().heldRequests(), 1u) << "the window has not painted yet";
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(paintedAtConnection, std::vector<bool>{true});

    client.get(url);
    // The window has painted by now, so this request is not held.
    EXPECT_EQ(p.http().heldRequests(), 0u) << "the first frame is painted";
    ASSERT_TRUE(answered(3));
}

// The update check asks for "host:port/path", without a scheme.
TEST(Http, AddressWithoutSchemeIsHttp) {
    QtPlatform p;
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n1.2.3");
    const std::string bare = server.url("/tavrel/versionMac.txt").substr(std::strlen("http://"));
    Answer a = fetch(p, bare);
    ASSERT_FALSE(a.error) << *a.error;
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "1.2.3");
}

// A 404 still arrives through onPageReceived with its body; onError is not called.
TEST(Http, ErrorStatusIsStillAPage) {
    QtPlatform p;
    OneShotServer server(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone");
    Answer a = fetch(p, server.url("/missing"));
    EXPECT_FALSE(a.error);
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(a.body, "gone");
}

// A server listens only to obtain a free port and is destroyed at the end of the block, so nothing
// listens there when the request is sent.
TEST(Http, RefusedConnectionGivesTheClientsErrorCode) {
    QtPlatform p;
    quint16 port = 0;
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        port = closed.serverPort();
    }
    // The same loopback form as the servers' addresses, pointed at the port that is now closed.
    Answer a = fetch(p, "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.error, platform::code(platform::HttpError::CouldNotConnect));
}

// Sends the head, then the body a piece at a time on a timer: a byte every
// 50 ms (dripping), or 16 KiB every millisecond for ever (endless).
class StreamingServer {
  public:
    // For each request: drain it, send a head with no Content-Length and "Connection: close", then
    // write piece every everyMs milliseconds. The server never closes, so the body has no end the
    // client could see. The timer is a child of the socket, so it stops when the socket is
    // deleted.
    StreamingServer(QByteArray piece, int everyMs) : piece_(std::move(piece)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, everyMs] {
            QTcpSocket* s = server_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, everyMs] {
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                auto* timer = new QTimer(s);
                // Each tick writes the whole piece: one byte for the dripping case, 16 KiB for the
                // endless one.
                QObject::connect(timer, &QTimer::timeout, s, [this, s] { s->write(piece_); });
                timer->start(everyMs);
            });
        });
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/x";
    }

  private:
    QByteArray piece_;
    QTcpServer server_;
};

// A byte arrives every 50 ms against a 300 ms limit, so only a deadline on the whole request can
// end this. The 2000 ms bound shows it ended well before the test's own 10-second wait.
TEST(Http, DrippingServerEndsAtTheWholeDeadline) {
    QtPlatform p;
    p.http().setTimeoutMs(300);  // each byte comes well within it: only a total deadline ends this
    StreamingServer server("1", 50);
    QElapsedTimer clock;
    clock.start();
    Answer a = fetch(p, server.url());
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.error, platform::code(platform::HttpError::TimedOut));
}

// The server sends 16 KiB every millisecond without end. The client must stop at
// kHttpMaxReplyBytes and deliver that much as a 200 page, and no progress or error may come after
// the page.
TEST(Http, EndlessReplyIsCutAtTheLimitAndThePageIsTheLastEvent) {
    QtPlatform p;
    StreamingServer server(QByteArray(16 * 1024, 'x'), 1);
    platform::HttpClient client(p.http());
    std::vector<std::string> events;
    std::size_t size = 0;
    client.onReceiveProgress = [&](std::int64_t, std::int64_t, const std::string&) {
        events.push_back("progress");
    };
    client.onPageReceived = [&](const std::string&, int status, const platform::HttpHeaders&,
                                const std::string& body) {
        events.push_back("page " + std::to_string(status));
        size = body.size();
    };
    client.onError = [&](int code) { events.push_back("error " + std::to_string(code)); };
    client.get(server.url());
    // Progress events may come first; the wait stops at the first event that is not progress, i.e.
    // a page or an error.
    p.eventLoop().runUntil([&] { return !events.empty() && events.back() != "progress"; }, 10000);
    // The predicate is never true, so this only spins the loop for 100 ms, letting any late event
    // be appended where the next checks see it.
    p.eventLoop().runUntil([] { return false; }, 100);  // nothing may follow the page
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "page 200");
    // The body is exactly the limit, so reaching it cuts the reply short instead of failing it.
    EXPECT_EQ(size, platform::kHttpMaxReplyBytes);
}

// A plain-http address that is not the local machine must fail with AddressRefused, not with a
// connection or lookup error.
TEST(Http, PlainHttpIsRefusedBeyondTheMachineItself) {
    QtPlatform p;
    Answer a = fetch(p, "http://example.invalid/tavrel/versionMac.txt");
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.error, platform::code(platform::HttpError::AddressRefused));
}

// The server reads the request and never answers. Only a non-zero error code is required here, not
// which one.
TEST(Http, SilentServerTimesOut) {
    QtPlatform p;
    p.http().setTimeoutMs(200);
    OneShotServer server("");  // reads the request, never answers
    Answer a = fetch(p, server.url("/slow"));
    EXPECT_FALSE(a.status);
    ASSERT_TRUE(a.error);
    EXPECT_NE(*a.error, 0);
}

// 150 lines, each ended by "\r", in 9-point monospace and aligned right, are more than one
// printable page holds, so at least two pages are expected.
TEST(Printing, StyledTextToPdfFillsPages) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("tape.pdf")).toStdString();
    QtPlatform p;
    p.printing().printToFile(pdf);
    platform::PageSetup setup;
    std::string text;
    // For i = 7 a line reads 7'-6 1/2" followed by spaces and "+".
    for (int i = 0; i < 150; ++i) text += std::to_string(i) + "'-6 1/2\"     +\r";
    platform::StyledText styled(text, platform::TextStyle{std::string(platform::kMonospaceFont), 9},
                                platform::Alignment::Right);
    int pages = 0;
    {
        // The surface lives only in this block, so it has ended before the file is opened and
        // read.
        auto surface = p.printing().printDialog(setup);
        ASSERT_NE(surface, nullptr);
        platform::StyledTextPrinter printer(styled, *surface, setup.printableWidth);
        // nextPage comes before every block but the first, so pages counts exactly the pages
        // drawn.
        while (!printer.eof()) {
            if (pages++ > 0) surface->nextPage();
            printer.drawBlock(0, 0, setup.printableHeight);
        }
    }
    EXPECT_GE(pages, 2);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    // The page object's marker is counted when it is followed by a newline, CR, slash or space.
    // This leaves out "/Type /Pages", the page-tree object, so the total must equal the pages
    // drawn.
    EXPECT_EQ(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
                  data.count("/Type /Page/") + data.count("/Type /Page "),
              pages);
}

// While the wait lasts, Qt's own 5 ms timer runs but the model's 1000 ms timer does not;
// afterwards the model's timer still runs, within 2000 ms.
TEST(EventLoop, ModelTimersWaitOutAPressButQtKeepsPainting) {
    CalculatorOnQt qt;
    auto& loop = qt.platform().eventLoop();
    bool timerRan = false;
    loop.schedule(1000, [&] { timerRan = true; });
    bool qtTimerRan = false;
    QTimer::singleShot(5, [&] { qtTimerRan = true; });
    loop.waitWithoutUserEvents(40000);
    EXPECT_FALSE(timerRan);  // never nested in the wait
    EXPECT_TRUE(qtTimerRan);
    EXPECT_TRUE(loop.runUntil([&] { return timerRan; }, 2000));
}

// The button is grabbed at rest, then again 40 ms into typing "2+", while run is still inside the
// press. The model must report the button down and the image must differ; after the run the image
// must match the resting one again.
TEST(EventLoop, TypedOperatorShowsItsKeyDownDuringThePress) {
    CalculatorOnQt qt;
    QWidget* add = qt.widget("BBadd");
    const QImage up = add->grab().toImage();
    std::optional<bool> modelDown;
    QImage during;
    QTimer::singleShot(40, [&] {
        modelDown = qt.window().get<platform::BevelButton>("BBadd").value();
        during = add->grab().toImage();
    });
    ASSERT_TRUE(qt.run("2+"));
    ASSERT_TRUE(modelDown);
    EXPECT_TRUE(*modelDown);
    EXPECT_NE(during, up);
    EXPECT_EQ(add->grab().toImage(), up);
}

// Opacity round-trips through the model and the top-level widget. Setting the collapse box adds
// the minimise hint and leaves the window visible. Collapsing minimises and uncollapsing restores.
// The frame's top is never below the model's top.
TEST(WindowServices, OpacityCollapseAndMinimiseBox) {
    CalculatorOnQt qt;
    auto& w = qt.window();
    w.setOpacity(0.75f);
    EXPECT_FLOAT_EQ(w.opacity(), 0.75f);
    EXPECT_NEAR(qt.top()->windowOpacity(), 0.75, 0.01);
    w.setCollapseBox(true);
    EXPECT_TRUE(qt.top()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(qt.top()->isVisible());
    w.setCollapsed(true);
    EXPECT_TRUE(qt.top()->isMinimized());
    w.setCollapsed(false);
    EXPECT_FALSE(qt.top()->isMinimized());
    EXPECT_GE(w.top() - qt.platform().desktop().structureBounds(w).top, 0);
}

// The model takes the new height at once, while the widget animates; the binding's animating flag
// shows when it is done. After each resize the top-left corner is unchanged and the content has
// the exact size asked for.
TEST(WindowServices, AnimatedResizeKeepsTheTopLeftCorner) {
    CalculatorOnQt qt;
    auto& w = qt.window();
    const QPoint corner = qt.top()->geometry().topLeft();
    qt.platform().desktop().animateResize(w, 247, 355);
    EXPECT_EQ(w.height(), 355);  // the model at once
    auto* binding = qt.platform().bindingFor(w);
    ASSERT_TRUE(qt.platform().eventLoop().runUntil([&] { return !binding->animating(); }, 3000));
    EXPECT_EQ(qt.top()->geometry().topLeft(), corner);
    EXPECT_EQ(qt.content()->size(), QSize(247, 355));
    // Below the minimum height, as the reduced window is.
    qt.platform().desktop().animateResize(w, 247, 86);
    ASSERT_TRUE(qt.platform().eventLoop().runUntil([&] { return !binding->animating(); }, 3000));
    EXPECT_EQ(qt.content()->size(), QSize(247, 86));
    EXPECT_EQ(qt.top()->geometry().topLeft(), corner);
}

// The variable is read when the platform is built and unset right after, so later tests do not see
// it. The preferences folder is that folder itself, with no subfolder added.
TEST(WindowServices, PreferencesFolderIsTheXdgConfigurationFolder) {
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QtPlatform p;
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(p.files().preferencesFolder());
    EXPECT_EQ(*p.files().preferencesFolder(), std::filesystem::path(dir.path().toStdString()));
}

// A fresh account's configuration folder may not exist yet: the settings
// must still be written, not refused with a message at every start.
TEST(Folders, MissingConfigurationFolderIsMadeForItsOwner) {
    // Two levels of the path are missing. Writing the settings file must make them, and the
    // folder's permission bits must be exactly owner read, write and execute, with nothing for
    // group or others.
    QTemporaryDir dir;
    const std::filesystem::path missing = dir.path().toStdString() + "/fresh/.config";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(missing.string()));
    QtPlatform p;
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(p.files().preferencesFolder());
    EXPECT_EQ(*p.files().preferencesFolder(), missing);
    EXPECT_TRUE(p.files().writeLines(missing / "tavrel.Prefs", {"trans", "40"}));
    EXPECT_EQ(std::filesystem::status(missing).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

// A model shortcut written "Cmd+C" is reached by Control+C. The bar's action takes the command's
// name as its object name, and the 247×600 content sits directly below the bar.
TEST(Menus, BarCommandsAndShortcutsReachTheModel) {
    CalculatorOnQt qt;
    int copies = 0;
    auto& edit = qt.app().menuBar().append("Edit", "Edit");
    edit.append("EditCopy", "Copy", "Cmd+C");
    qt.app().addMenuHandler("EditCopy", [&] {
        ++copies;
        return true;
    });
    auto* bar = qt.top()->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(qt.content()->size(), QSize(247, 600));  // the bar lies above the content
    EXPECT_EQ(qt.content()->y(), bar->height());
    auto* copy = bar->findChild<QAction*>(QStringLiteral("EditCopy"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_EQ(copies, 1);
    QTest::keyClick(qt.display(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 2);
}

// The application writes its shortcuts for Linux with Control; the Control
// key (the model's Command) must reach them, and the menu must name Ctrl.
TEST(Menus, ControlShortcutsAreReachedByTheControlKey) {
    // "Ctrl+Shift+P" becomes the same Qt key sequence. The Control+Shift click runs the handler
    // once; Shift+P alone does not, so the count stays at 1.
    CalculatorOnQt qt;
    int setups = 0;
    auto& file = qt.app().menuBar().append("File", "File");
    file.append("FilePageSetup", "Page Setup", "Ctrl+Shift+P");
    qt.app().addMenuHandler("FilePageSetup", [&] {
        ++setups;
        return true;
    });
    auto* bar = qt.top()->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    auto* setup = bar->findChild<QAction*>(QStringLiteral("FilePageSetup"));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    QTest::keyClick(qt.display(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(setups, 1);
    QTest::keyClick(qt.display(), Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(setups, 1);
}

// "Ctrl+Shift+." arrives as Ctrl with ">", the shifted character; a shortcut
// written with its own shifted character ("Ctrl+?") keeps it.
TEST(Menus, ShiftedPunctuationReachesItsShortcut) {
    // Control+Shift with ">" reaches "Ctrl+Shift+.", and "?" reaches "Ctrl+?". "Ctrl+Shift+/" must
    // not run as well, so exactly those two names are recorded, in that order. The display stays
    // empty because neither key reached the field as text.
    CalculatorOnQt qt;
    std::vector<std::string> ran;
    auto& unit = qt.app().menuBar().append("unit", "Unit");
    unit.append("UnitMeters", "Meters", "Ctrl+Shift+.");
    unit.append("HelpHelp", "Help", "Ctrl+?");
    unit.append("UnitKilometers", "Kilometers", "Ctrl+Shift+/");
    for (const char* name : {"UnitMeters", "HelpHelp", "UnitKilometers"})
        qt.app().addMenuHandler(name, [&ran, name] {
            ran.emplace_back(name);
            return true;
        });
    QTest::keyClick(qt.display(), Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(qt.display(), Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ran, (std::vector<std::string>{"UnitMeters", "HelpHelp"}));
    EXPECT_EQ(qt.window().displayField.text(), "");
}

// A plain left click is not contextual; a right click and a Control+left click both are. They are
// recorded in the order clicked.
TEST(Input, ContextualClicksAreReportedAsSuch) {
    CalculatorOnQt qt;
    std::vector<bool> seen;
    qt.window().displayField.onMouseDown = [&](int, int) {
        seen.push_back(qt.app().input().contextualClick());
        return true;
    };
    QTest::mouseClick(qt.display(), Qt::LeftButton);
    QTest::mouseClick(qt.display(), Qt::RightButton);
    QTest::mouseClick(qt.display(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

// A click 3 pixels in puts the caret before the first digit with nothing selected. A drag to 4
// pixels before the right edge, past the end of "12345", selects all 5 characters in both the
// model and the widget.
TEST(Input, MouseCaretAndSelectionReachTheModel) {
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("12345"));
    auto& field = qt.window().displayField;
    QLineEdit* display = qt.display();
    const int y = display->height() / 2;
    QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(3, y));
    EXPECT_EQ(field.selStart(), 0u);
    EXPECT_EQ(field.selLength(), 0u);
    // A drag from the start to past the end selects the whole entry.
    QTest::mousePress(display, Qt::LeftButton, {}, QPoint(3, y));
    // The move is built by hand so that it carries LeftButton among its held buttons, which makes
    // the line edit treat it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(display->width() - 4, y),
                     display->mapToGlobal(QPointF(display->width() - 4, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(display, &move);
    QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(display->width() - 4, y));
    EXPECT_EQ(field.selStart(), 0u);
    EXPECT_EQ(field.selLength(), 5u);
    EXPECT_EQ(display->selectedText(), QStringLiteral("12345"));
}

TEST(Input, DroppedTextGoesToTheModelAndTheClipboardRoundTrips) {
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("1"));
    QMimeData dropped;
    dropped.setText(QStringLiteral("2'6"));
    // The drag-enter must be accepted before the drop is sent.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(qt.display(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(qt.display(), &drop);
    // After "1" has been typed, dropping "2'6" gives "12'6", and the model and the widget must
    // agree.
    EXPECT_EQ(qt.window().displayField.text(), "12'6");
    EXPECT_EQ(qt.display()->text(), QStringLiteral("12'6"));

    // Text with a quote, an apostrophe and a space survives the round trip unchanged.
    auto& clipboard = qt.platform().clipboard();
    clipboard.setText("3'-6 1/2\"");
    EXPECT_EQ(clipboard.text(), "3'-6 1/2\"");
}

// The first four fields are what Qt hands over; typed, code and modifiers are what keyEventFrom
// must give back.
struct KeyCase {
    const char* name;
    int key;
    const char* text;
    Qt::KeyboardModifiers mods;
    std::optional<std::string> typed;  // none: no model key
    char32_t code;
    platform::Modifiers modifiers;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

// When keyEventFrom gives no key, the case must expect none too, and nothing more is checked.
TEST_P(KeyTranslation, GivesTheModelsKey) {
    const KeyCase& c = GetParam();
    auto k = platform::qt::keyEventFrom(c.key, QString::fromUtf8(c.text), c.mods);
    ASSERT_EQ(k.has_value(), c.typed.has_value());
    if (!k) return;
    EXPECT_EQ(k->text, *c.typed);
    EXPECT_EQ(k->code, c.code);
    EXPECT_EQ(k->modifiers, c.modifiers);
}

using platform::Modifiers;
// Gives the modifier column a Qt::KeyboardModifiers value for the cases that use no modifier.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, KeyTranslation, ::testing::Values(
    KeyCase{"Return",       Qt::Key_Return,    "\r",   kNone,                  "\r",   13,  {}},
    KeyCase{"KeypadEnter",  Qt::Key_Enter,     "\r",   Qt::KeypadModifier,     "\x03", 3,   {}},
    KeyCase{"Backspace",    Qt::Key_Backspace, "\b",   kNone,                  "\b",   8,   {}},
    KeyCase{"Escape",       Qt::Key_Escape,    "\x1b", kNone,                  "\x1b", 27,  {}},
    KeyCase{"ForwardDel",   Qt::Key_Delete,    "\x7f", kNone,                  "\x7f", 127, {}},
    KeyCase{"LeftArrow",    Qt::Key_Left,      "",     kNone,                  "\x1c", 28,  {}},
    KeyCase{"Letter",       Qt::Key_F,         "f",    kNone,                  "f",    'f', {}},
    KeyCase{"ShiftQuote",   Qt::Key_QuoteDbl,  "\"",   Qt::ShiftModifier,      "\"",   '"', Modifiers::withShift()},
    KeyCase{"AltIsOption",  Qt::Key_M,         "m",    Qt::AltModifier,        "m",    'm', Modifiers::withOption()},
    KeyCase{"CtrlIsCommand",Qt::Key_X,         "\x18", Qt::ControlModifier,    "x",    'x', Modifiers::withCommand()},
    KeyCase{"CtrlShift",    Qt::Key_P,         "\x10", Qt::ControlModifier | Qt::ShiftModifier,
                                                                               "P",    'P', Modifiers::withCommand() | Modifiers::withShift()},
    KeyCase{"MetaIsControl",Qt::Key_A,         "a",    Qt::MetaModifier,       "a",    'a', Modifiers::withControl()},
    KeyCase{"Division",     Qt::Key_division,  "\u00F7", kNone,                "\u00F7", 0xF7, {}},
    // The keypad's divide key divides, though the layout types a slash.
    KeyCase{"KeypadDivide", Qt::Key_Slash,     "/",    Qt::KeypadModifier,     "\u00F7", 0xF7, {}},
    KeyCase{"MainSlash",    Qt::Key_Slash,     "/",    kNone,                  "/",    '/', {}},
    KeyCase{"KeypadTimes",  Qt::Key_Asterisk,  "*",    Qt::KeypadModifier,     "*",    '*', {}},
    KeyCase{"LoneShift",    Qt::Key_Shift,     "",     Qt::ShiftModifier,      std::nullopt, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace tavrel::qttest

namespace {

// The desktop program ends its application (and with it the menu bar) before
// the platform; the platform's menu binding must not reach the bar after.
// The sanitizer run is the one that sees a read of the freed bar.
TEST(Shutdown, TheApplicationMayEndBeforeThePlatform) {
    // The platform is held in a unique_ptr so it can be destroyed after the application's block
    // has ended, in the desktop program's order.
    tavrel::qttest::ScratchFolder folder;
    tavrel::platform::qt::QtOptions options;
    options.preferencesFolder = folder.path / "prefs";
    options.dataFolder = folder.path / "data";
    auto platform = std::make_unique<tavrel::platform::qt::QtPlatform>(options);
    {
        tavrel::platform::Application app(*platform);
        app.menuBar().append("File", "File");
        auto w = app.makeWindow<tavrel::platform::Window>("about");
        w->show();
        // Lets the show take effect so the window's widget exists before it is checked.
        QApplication::processEvents();
        ASSERT_NE(platform->widgetFor(*w), nullptr);
        EXPECT_NE(app.menuBar().view(), nullptr) << "the shown window's platform binds the bar";
    }
    // The application, and with it the menu bar, ended at the close of the block; the platform
    // ends here, after both.
    platform.reset();
}

// Notes every QMenuBar shown as a window of its own.
class BarWindowWatch : public QObject {
  public:
    // A filter on the application sees the events of every object; the destructor removes it
    // again.
    BarWindowWatch() { qApp->installEventFilter(this); }
    ~BarWindowWatch() override { qApp->removeEventFilter(this); }
    int shownAsWindow = 0;

  protected:
    // Counts Show events of any QMenuBar that is a top-level window. It returns false, so every
    // event still goes on.
    bool eventFilter(QObject* target, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<QMenuBar*>(target) &&
            static_cast<QWidget*>(target)->isWindow())
            ++shownAsWindow;
        return false;
    }
};

// The frame of a window not shown yet is answered without making its widgets
// (they are made once, at the zoom the window opens at), and it is the frame
// the widgets give once made: the content below the menu bar it will carry.
// The bar, made before its window, never shows as a window of its own.
TEST(Windows, AHiddenWindowsFrameIsKnownWithoutItsWidgets) {
    // Zoom 150 scales the model's 200×300 to 300×450. The frame is asked for before any widgets
    // exist and then asked again once they do: left, width and height must match, and the bar's
    // height sits above the content. For a 25-pixel bar: top 55, height 475.
    tavrel::qttest::ScratchFolder folder;
    tavrel::platform::qt::QtOptions options;
    options.preferencesFolder = folder.path / "prefs";
    options.dataFolder = folder.path / "data";
    tavrel::platform::qt::QtPlatform p(options);
    BarWindowWatch bars;
    tavrel::platform::Application app(p);
    app.menuBar().append("File", "File").append("FileClose", "Close", "Cmd+W");
    app.setZoom(150);
    auto w = app.makeWindow<tavrel::platform::Window>("first");
    w->setSize(200, 300);
    w->setPosition(40, 80);

    // Asking for the frame must leave the window without a binding.
    const tavrel::platform::Rect hidden = p.desktop().structureBounds(*w);
    EXPECT_EQ(p.existingBindingFor(*w), nullptr) << "asking made the widgets";
    EXPECT_EQ(hidden.left, 40);
    EXPECT_LT(hidden.top, 80) << "the menu bar lies above the content";
    EXPECT_EQ(hidden.width, 300);
    EXPECT_EQ(hidden.height, 450 + (80 - hidden.top));

    // Making the widgets does not show them, and the frame must be the same as the one given
    // before they existed.
    ASSERT_NE(p.widgetFor(*w), nullptr);  // the widgets made, not shown
    const tavrel::platform::Rect made = p.desktop().structureBounds(*w);
    EXPECT_EQ(std::tie(made.left, made.top, made.width, made.height),
              std::tie(hidden.left, hidden.top, hidden.width, hidden.height));
    w->show();
    QApplication::processEvents();
    // After showing and processing events, no menu bar has shown as a window of its own.
    EXPECT_EQ(bars.shownAsWindow, 0);
}

}  // namespace
