// Files through the safe-file layer: read bounded, replaced atomically.
#include "tavrel/platform/local_files.h"

#include "files/safe_file.h"

namespace tavrel::platform {

namespace fs = std::filesystem;

bool LocalFiles::exists(const fs::path& file) const {
    std::error_code ec;
    return fs::exists(file, ec);
}

std::optional<std::vector<std::string>> LocalFiles::readLines(const fs::path& file) const {
    std::string error;
    auto in = files::openRegular(file, files::Access::Read, error);
    if (!in) return std::nullopt;
    auto all = files::readHead(in->fd(), kMaxReadBytes, error);
    if (!all) return std::nullopt;
    // A line cut by the limit is no line.
    const bool cut = all->size() == kMaxReadBytes;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < all->size(); ++i) {
        char c = (*all)[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < all->size() && (*all)[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty() && !cut) lines.push_back(std::move(line));
    return lines;
}

bool LocalFiles::writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    // A unique file beside the target, flushed and renamed over it: a failed
    // write never leaves a half-written file, and a link stays a link.
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += '\n';
    }
    std::string error;
    return files::replaceContents(file, text, error);
}

bool LocalFiles::remove(const fs::path& file) {
    std::error_code ec;
    typeCodes_.erase(file);
    return fs::remove(file, ec);
}

void LocalFiles::setTypeCode(const fs::path& file, const std::string& code) {
    typeCodes_[file] = code;
}

std::string LocalFiles::typeCode(const fs::path& file) const {
    auto it = typeCodes_.find(file);
    return it == typeCodes_.end() ? std::string() : it->second;
}

}  // namespace tavrel::platform
