// The whole desktop program on the offscreen platform: the application
// object starts as the desktop program starts it, its preferences and kept
// tape in a scratch folder, the update check pointed at a refused port on
// 127.0.0.1, so nothing leaves the machine.
#pragma once

#include <QTcpServer>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_class.h"
#include "app/pref_store.h"
#include "calculator_on_qt.h"
#include "tavrel/platform/application.h"
#include "tavrel/platform/qt/qt_platform.h"

namespace tavrel::qttest {

inline quint16 refusedPort() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return closed.serverPort();  // closed again when this returns
}

class DesktopProgram {
  public:
    // prefs: lines added to the preferences file ("name\nvalue\n" pairs).
    explicit DesktopProgram(const std::string& prefs = {})
        : platform_(options(folder_, prefs)), app_(platform_) {
        shell_ = std::make_unique<app::AppClass>(app_);
        app_.open();
        settle();
    }
    ~DesktopProgram() {
        shell_.reset();
        settle();
    }

    platform::qt::QtPlatform& platform() { return platform_; }
    platform::Application& app() { return app_; }
    app::AppClass& shell() { return *shell_; }
    std::filesystem::path dataFolder() const {
        return std::filesystem::path(folder_.path().toStdString()) / "data";
    }
    void settle() {
        platform_.eventLoop().runUntil([] { return false; }, 50);
    }

  private:
    static platform::qt::QtOptions options(const QTemporaryDir& folder, const std::string& more) {
        const std::filesystem::path root = folder.path().toStdString();
        std::filesystem::create_directories(root / "config");
        std::filesystem::create_directories(root / "data");
        std::ofstream prefs(root / "config" / std::string(app::kPrefsFileName));
        prefs << "updateHost\n127.0.0.1:" << refusedPort() << "\ncheckUpdate\nfalse\n" << more;
        platform::qt::QtOptions o;
        o.resourcesFolder = picturesFolder();
        o.preferencesFolder = root / "config";
        o.dataFolder = root / "data";
        return o;
    }

    QTemporaryDir folder_;
    platform::qt::QtPlatform platform_;
    platform::Application app_;
    std::unique_ptr<app::AppClass> shell_;
};

}  // namespace tavrel::qttest
