// The desktop program on Wayland: a headless Weston of the test's own (its
// runtime folder and socket in a scratch folder), the program started on Qt's
// Wayland platform with scratch settings and --self-test, which grabs its
// first painted window and ends with 0 when something was drawn. Skipped
// when Weston is not installed or cannot start here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace tavrel::qttest {
namespace {

constexpr const char* kSocket = "tavrel-test";

class Weston {
  public:
    explicit Weston(const QString& runtime) {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty()) {
            why_ = "weston is not installed";
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                QStringLiteral("--socket=") + QLatin1String(kSocket),
                                QStringLiteral("--idle-time=0")});
        if (!process_.waitForStarted(5000)) {
            why_ = "weston did not start";
            return;
        }
        const QString socket = QDir(runtime).filePath(QLatin1String(kSocket));
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i) {
            if (process_.state() != QProcess::Running) break;
            QThread::msleep(50);
        }
        if (!QFile::exists(socket))
            why_ = "weston made no socket: " + process_.readAll().toStdString();
    }
    ~Weston() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(2000);
    }
    // Empty when it runs.
    const std::string& why() const { return why_; }

  private:
    QProcess process_;
    std::string why_;
};

TEST(Wayland, TheProgramPaintsUnderAHeadlessWeston) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString runtime = scratch.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Weston weston(runtime);
    if (!weston.why().empty()) GTEST_SKIP() << weston.why();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kSocket));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), scratch.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // In the sanitizer build: the Wayland client library and Qt's Wayland
    // plugin (unloaded before exit) keep allocations the leak checker would
    // report; the program's own leaks are checked by the offscreen tests.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(
        QStringLiteral("ASAN_OPTIONS"),
        (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tavrel"),
                  {QStringLiteral("--self-test")});
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(program.waitForFinished(40000)) << "the program did not end";
    const std::string out = program.readAllStandardOutput().toStdString();
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err;
    EXPECT_EQ(program.exitCode(), 0) << out << err;
    EXPECT_NE(out.find("self-test: painted"), std::string::npos) << out << err;
}

}  // namespace
}  // namespace tavrel::qttest
