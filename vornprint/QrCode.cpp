/*
 * Has libqrencode encode the text at the smallest version that holds it and copies the result row
 * by row. Bit 0 of each module byte says dark; the other bits are dropped.
 */
#include "vornprint/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace vornprint {

std::optional<TQrCode> TQrCode::Encode(const std::string& text) {
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code) return std::nullopt;
    TQrCode out;
    out.width_ = code->width;
    out.modules_.resize(static_cast<size_t>(code->width) * code->width);
    for (size_t i = 0; i < out.modules_.size(); ++i) out.modules_[i] = (code->data[i] & 1) != 0;
    return out;
}

}  // namespace vornprint
