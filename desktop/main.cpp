// The desktop program: the application object (menu bar, calculator window,
// preferences, splash) on the Qt backend. --version and --help answer on
// standard output without opening a window; --self-test opens it and ends
// once it painted (see kUsage). SIGTERM and SIGINT close the
// calculator as its close box does, so its state is saved before the end.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/app_class.h"
#include "app/product.h"
#include "tavrel/platform/application.h"
#include "tavrel/platform/qt/run.h"
#include "tavrel/platform/quit_signals.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavrel [--version] [--help] [--self-test]\n"
    "A calculator for architecture and construction: feet, inches, fractions and\n"
    "metric units in one window. Without options it opens the calculator window.\n"
    "--self-test opens the program, grabs its first window once painted and ends:\n"
    "status 0 when something was drawn, 1 when the window was blank, 2 when\n"
    "nothing painted within 15 seconds.\n"
    "The command-line front end is tavrel-cli.\n";

// Makes the program say "painted" on standard output once its first frame is
// painted, and quit; any value does.
constexpr const char* kFirstPaintProbe = "TAVREL_QUIT_AFTER_FIRST_PAINT";

// The program while it runs: the framework's application and ours.
struct Program {
    explicit Program(tavrel::platform::Services& services) : app(services), shell(app) {}
    tavrel::platform::Application app;
    tavrel::app::AppClass shell;
    tavrel::platform::QuitSignals quitSignals;
};

}  // namespace

int main(int argc, char** argv) {
    tavrel::platform::qt::RunOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--self-test") == 0) options.selfTest = true;
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "tavrel " << TAVREL_VERSION << '\n';
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return 0;
        }
    }
    options.platform.productName = tavrel::app::kProductName;
    options.platform.desktopFileName = tavrel::app::kDesktopId;
    // Set only by the start-up benchmark (bench/qt), which times the run to
    // the first painted window in this very program.
    options.quitAfterFirstPaint = std::getenv(kFirstPaintProbe) != nullptr;
    return tavrel::platform::qt::runApplication(
        argc, argv,
        [](tavrel::platform::qt::QtPlatform& platform) {
            auto program = std::make_shared<Program>(platform);
            program->quitSignals.watch(program->app);
            program->app.open();
            return program;
        },
        options);
}
