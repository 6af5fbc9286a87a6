// A QR code of a short text (libqrencode): its square of dark and light
// modules.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vornprint {

class TQrCode {
public:
    // Medium error correction; nothing when the text is too long for a code.
    static std::optional<TQrCode> Encode(const std::string& text);

    int Width() const { return width_; }
    bool Dark(int x, int y) const { return modules_[static_cast<size_t>(y * width_ + x)]; }

private:
    int width_ = 0;
    std::vector<bool> modules_;
};

}  // namespace vornprint
