// The small services: each call goes straight to Qt.
#include "tavrel/platform/qt/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>
#include <cstring>

namespace tavrel::platform::qt {
namespace {

// Thin wrappers that hand the model's system, clipboard, clock and locale requests straight to Qt,
// converting UTF-8 strings and the model's DateTime fields on the way. Pictures are loaded in two
// ways: PictureCache reads and keeps whole images per file and resolution class, while QtResources
// only measures a resource file and records where it lives. Both go through chooseFormat, so files
// that are PNG by content skip Qt's format guessing.
QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The locale formatters below use only the date half or only the time half of this value.
QDateTime toQt(const DateTime& when) {
    return QDateTime(QDate(when.year, when.month, when.day),
                     QTime(when.hour, when.minute, when.second));
}

}  // namespace

void QtSystem::beep() {
    QApplication::beep();
}

void QtSystem::messageBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, fromUtf8(title_), fromUtf8(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // messages carry file names: data, never markup
    box.exec();
}

void QtSystem::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(fromUtf8(url)));
}

std::optional<std::string> QtClipboard::text() const {
    const QString t = QGuiApplication::clipboard()->text();
    // A null string means the clipboard has no text and gives nullopt; any other text, empty
    // included, comes back as UTF-8.
    if (t.isNull()) return std::nullopt;
    return t.toStdString();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(fromUtf8(text));
}

double QtClock::secondsSince1904() const {
    const QDateTime now = QDateTime::currentDateTime();
    // Whole seconds come from the model's own count over now(); the milliseconds are added as a
    // fraction, so 250 ms adds 0.25.
    const DateTime d = this->now();
    return static_cast<double>(platform::secondsSince1904(d)) + now.time().msec() / 1000.0;
}

DateTime QtClock::now() const {
    const QDateTime t = QDateTime::currentDateTime();
    return DateTime{t.date().year(), t.date().month(),  t.date().day(),
                    t.time().hour(), t.time().minute(), t.time().second()};
}

char32_t QtLocale::decimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    // With no separator from the locale, '.' is used; otherwise the first code point is taken, so
    // a separator outside UTF-16's single units stays whole.
    return point.isEmpty() ? U'.' : point.toUcs4().value(0, U'.');
}

std::string QtLocale::abbreviatedDate(const DateTime& when) const {
    const QLocale locale = QLocale::system();
    QString form = locale.dateFormat(QLocale::LongFormat);
    // The long form is shortened to abbreviated names, so "dddd, MMMM d, yyyy" becomes "ddd, MMM
    // d, yyyy".
    form.replace(QStringLiteral("dddd"), QStringLiteral("ddd"));
    form.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(toQt(when).date(), form).toStdString();
}

std::string QtLocale::longTime(const DateTime& when) const {
    const QLocale locale = QLocale::system();
    QString form = locale.timeFormat(QLocale::LongFormat);
    // Removing 't' drops the time-zone part; trimmed() then strips the space it leaves, so
    // "h:mm:ss AP t" becomes "h:mm:ss AP".
    form.remove(QLatin1Char('t'));
    return locale.toString(toQt(when).time(), form.trimmed()).toStdString();
}

namespace {

// The picture set is PNG data whatever the file names say (splash11.pict).
// Naming the format spares Qt loading every image plugin to guess it, which
// would cost the start-up more than the pictures themselves.
void chooseFormat(QImageReader& reader, const QString& file) {
    static constexpr char kPng[] = "\x89PNG\r\n\x1a\n";
    QFile f(file);
    char head[8] = {};
    // A file that can't be opened or holds fewer than eight bytes falls back to letting Qt judge
    // the content.
    if (f.open(QIODevice::ReadOnly) && f.read(head, 8) == 8 && std::memcmp(head, kPng, 8) == 0) {
        reader.setFormat("png");
        reader.setDecideFormatFromContent(false);
    } else {
        reader.setDecideFormatFromContent(true);
    }
}

QImage readImage(const std::filesystem::path& path) {
    const QString file = QString::fromStdString(path.string());
    QImageReader reader(file);
    chooseFormat(reader, file);
    return reader.read();
}

}  // namespace

QImage PictureCache::file(const std::filesystem::path& path, qreal ratio) {
    // Any ratio above 1 counts as high resolution, so ratios 1.5 and 2 share one cache entry.
    const bool twice = ratio > 1.0;
    auto key = std::make_pair(path.string(), twice);
    // Null images from failed reads are cached too, so a missing file is tried only once per key.
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    QImage image;
    if (twice) {
        // name@2x.ext beside name.ext, drawn at twice the pixels.
        std::filesystem::path hi =
            path.parent_path() / (path.stem().string() + "@2x" + path.extension().string());
        image = readImage(hi);
        if (!image.isNull()) image.setDevicePixelRatio(2.0);
    }
    // With no @2x file, or at ratio 1 or below, the plain file is read at its own pixels.
    if (image.isNull()) image = readImage(path);
    files_.emplace(key, image);
    return image;
}

QtResources::QtResources(std::optional<std::filesystem::path> folder, const std::string& product)
    : folder_(std::move(folder)) {
    // With no folder given, ../share/<product>/resources beside the executable is used if it is a
    // directory; otherwise folder_ stays empty and every loadPicture returns null.
    if (!folder_ && !product.empty()) {
        std::filesystem::path beside =
            std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." /
            "share" / product / "resources";
        std::error_code ec;
        if (std::filesystem::is_directory(beside, ec))
            folder_ = std::filesystem::weakly_canonical(beside, ec);
    }
}

PicturePtr QtResources::loadPicture(const std::string& fileName) {
    if (!folder_) return nullptr;
    const std::filesystem::path file = *folder_ / fileName;
    std::error_code ec;
    // A missing path or a directory gives null rather than a picture.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const QString name = QString::fromStdString(file.string());
    QImageReader reader(name);
    chooseFormat(reader, name);
    // Only the size is asked for here; the image itself is not read, and the picture keeps the
    // file as its source.
    const QSize size = reader.size();
    if (!size.isValid()) return nullptr;
    auto picture = std::make_shared<Picture>(size.width(), size.height(), 32, fileName);
    picture->setSource(file);
    return picture;
}

// Resources supply no cursors: every id gives nullopt.
std::optional<Cursor> QtResources::cursor(int) {
    return std::nullopt;
}

}  // namespace tavrel::platform::qt
