// Save Tape As on the desktop backend, answered in the real dialog: each file
// type with a bare name writes that type under that type's extension, a name
// with an extension keeps it, and the next dialog opens where the last file
// went.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "calculator_on_qt.h"

namespace tavrel::qttest {
namespace {

struct SaveCase {
    const char* name;
    const char* filter;
    const char* typed;
    const char* written;  // the file name that must appear
    bool csv;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers the next save dialog: picks the filter, types the name, saves;
// notes the folder the dialog opened in.
void answerDialog(const QString& filter, const QString& path, QString* openedIn) {
    QTimer::singleShot(50, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        *openedIn = dialog->directory().absolutePath();
        // The type chosen in its list, as the user does.
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            const int at = types->findText(filter);
            types->setCurrentIndex(at);
            emit types->activated(at);
            emit types->textActivated(filter);
        }
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        // Typed into the name field, as the user does.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(file.fileName());
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

class SaveAs : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveAs, AddsTheTypesExtensionAndRemembersTheFolder) {
    const SaveCase& c = GetParam();
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("12'6*4="));
    ScratchFolder folder;
    const QString target = QString::fromStdString((folder.path / c.typed).string());

    QString openedIn;
    answerDialog(QString::fromLatin1(c.filter), target, &openedIn);
    ASSERT_TRUE(qt.window().saveTapeAs());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
    EXPECT_EQ(openedIn, QDir(documents).absolutePath());

    const std::filesystem::path written = folder.path / c.written;
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    const std::string text = readAll(written);
    const bool isCsv = text.find("\xEF\xBB\xBF") == 0;
    EXPECT_EQ(isCsv, c.csv) << text.substr(0, 40);
    EXPECT_NE(text.find("50'"), std::string::npos) << text;
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.path)) files += e.exists();
    EXPECT_EQ(files, 1u) << "nothing written under another name";

    // The next save opens where this one went.
    answerDialog(QString::fromLatin1(c.filter),
                 QString::fromStdString((folder.path / "again").string()), &openedIn);
    ASSERT_TRUE(qt.window().saveTapeAs());
    EXPECT_EQ(openedIn, QDir(QString::fromStdString(folder.path.string())).absolutePath());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Filters, SaveAs, ::testing::Values(
    SaveCase{"TextBareName",     "Text (*.txt)",  "job1",     "job1.txt", false},
    SaveCase{"CsvBareName",      "CSV (*.csv)",   "job1",     "job1.csv", true},
    SaveCase{"AllFilesBareName", "All files (*)", "job1",     "job1",     false},
    SaveCase{"CsvNamedCsv",      "CSV (*.csv)",   "job1.csv", "job1.csv", true},
    SaveCase{"TextNamedCsv",     "Text (*.txt)",  "job1.csv", "job1.csv", true}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace tavrel::qttest
