// Defaults of the desktop services that a backend may leave alone.
#include "tavrel/platform/services.h"
#include "tavrel/platform/window.h"

namespace tavrel::platform {

std::optional<std::filesystem::path> Desktop::openFileDialog(const std::string&) {
    return std::nullopt;
}

Rect Desktop::structureBounds(const Window& window) const {
    return window.bounds();
}

}  // namespace tavrel::platform
