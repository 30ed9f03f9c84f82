// A screen reader hears each result: with accessibility active (as when a
// reader is running), the display raises a value-change event carrying the
// new value when = shows the result. Qt's update handler stands in for the
// reader's bridge. No public call makes a platform's accessibility active
// (a reader's bridge does it), so the test does it as Qt's own tests do,
// through the platform integration.
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QLineEdit>
#include <string>
#include <vector>

#include "calculator_on_qt.h"

namespace tavrel::qttest {
namespace {

struct Heard {
    QObject* object;
    QString value;
};

// What the update handler heard; the handler is a plain function, so the
// list is reached through this one place for the test's length.
std::vector<Heard>& heard() {
    static std::vector<Heard> list;
    return list;
}

void hear(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged)
        heard().push_back({event->object(),
                           static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
}

class Reader : public ::testing::Test {
  protected:
    void SetUp() override {
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&hear);
        accessibility_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!accessibility_) GTEST_SKIP() << "this platform has no accessibility";
        accessibility_->setActive(true);
    }
    void TearDown() override {
        if (accessibility_) accessibility_->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        heard().clear();
    }

  private:
    QAccessible::UpdateHandler previous_ = nullptr;
    QPlatformAccessibility* accessibility_ = nullptr;
};

TEST_F(Reader, HearsTheDisplaysResultAfterEquals) {
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("12'6*4"));
    heard().clear();
    ASSERT_TRUE(qt.run("="));
    const std::string result = qt.display()->text().toStdString();
    ASSERT_EQ(result, "50'-0\"");
    bool told = false;
    for (const Heard& h : heard())
        if (h.object == qt.display() && h.value.toStdString() == result) told = true;
    EXPECT_TRUE(told) << "no value-change event of the display with " << result;
}

}  // namespace
}  // namespace tavrel::qttest
