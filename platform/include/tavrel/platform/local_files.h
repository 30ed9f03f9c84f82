// The file service of both backends: the preferences and data folders they
// are given, and files in them read through the safe-file layer (regular files
// only, bounded reads) and replaced atomically (a unique temporary file renamed
// over the old one, so a failed write leaves it whole and a link stays a link).
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tavrel/platform/services.h"

namespace tavrel::platform {

// Real files in the given folders, read bounded and written atomically;
// type codes kept in memory.
class LocalFiles : public Files {
  public:
    explicit LocalFiles(std::optional<std::filesystem::path> preferencesFolder,
                        std::optional<std::filesystem::path> dataFolder = std::nullopt)
        : prefs_(std::move(preferencesFolder)), data_(std::move(dataFolder)) {}

    std::optional<std::filesystem::path> preferencesFolder() const override { return prefs_; }
    std::optional<std::filesystem::path> dataFolder() const override { return data_; }
    bool exists(const std::filesystem::path& file) const override;
    // Regular files only (a FIFO or folder reads as unreadable, at once),
    // and only their first kMaxReadBytes.
    std::optional<std::vector<std::string>> readLines(
        const std::filesystem::path& file) const override;
    static constexpr std::size_t kMaxReadBytes = 1u << 20;
    // Lines end with LF.
    bool writeLines(const std::filesystem::path& file,
                    const std::vector<std::string>& lines) override;
    bool remove(const std::filesystem::path& file) override;
    void setTypeCode(const std::filesystem::path& file, const std::string& code) override;
    std::string typeCode(const std::filesystem::path& file) const override;

  private:
    std::optional<std::filesystem::path> prefs_;
    std::optional<std::filesystem::path> data_;
    std::map<std::filesystem::path, std::string> typeCodes_;
};

}  // namespace tavrel::platform
