/*
 * Converts between layout units and view pixels, and derives a job's zoom and centre from a zoom
 * style. ApplyZoom writes its result into the job, so it has to run before of() copies the job's
 * values; a LayoutGeometry taken earlier keeps the old view. The mappings all end in
 * RoundHalfEven, so far-off coordinates saturate instead of overflowing.
 */
#include "vornedit/view/ViewGeometry.h"

#include <cmath>
#include <limits>

namespace vornedit {

int32_t RoundHalfEven(double v) {
    const double r = std::nearbyint(v);  // the default rounding mode is half to even
    // Both tests are negated so that NaN, which fails every ordered comparison, returns the
    // minimum here and never reaches the cast, where it would be undefined.
    if (!(r > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(r < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

LayoutGeometry LayoutGeometry::of(const kw::IJob& job, int w, int h) {
    return {job.Zoom(), job.CenterX(), job.CenterY(), w, h};
}

int32_t LayoutGeometry::LayoutToScreenX(int32_t x) const {
    return RoundHalfEven(Zoom * (static_cast<double>(x) - CenterX) + W / 2.0);
}

int32_t LayoutGeometry::LayoutToScreenY(int32_t y) const {
    return RoundHalfEven(Zoom * (static_cast<double>(y) - CenterY) + H / 2.0);
}

int32_t LayoutGeometry::ScreenToLayoutX(int32_t sx) const {
    return RoundHalfEven((sx - W / 2.0) / Zoom + CenterX);
}

int32_t LayoutGeometry::ScreenToLayoutY(int32_t sy) const {
    return RoundHalfEven((sy - H / 2.0) / Zoom + CenterY);
}

void ApplyZoom(ZoomStyle style, kw::IJob& job, int w, int h) {
    if (style == zsCustom) return;
    const int32_t a = job.XSize();
    const int32_t b = job.YSize();
    double zoom = job.Zoom();
    // A job without a positive size has nothing to fit: keep its view rather
    // than dividing by zero.
    const bool fitX = a > 0, fitY = b > 0;
    if ((style == zsFitPage && !(fitX && fitY)) || (style == zsFitWidth && !fitX) ||
        (style == zsFitHeight && !fitY))
        return;
    switch (style) {
    case zsFitPage:
        // Tests w / a < h / b without dividing, so the tighter side decides. A 2000 x 1000 job in
        // an 800 x 600 view compares 800000 with 1200000 and takes 800 / 2000 = 0.4, stored as
        // 0.36.
        zoom = static_cast<double>(b) * w < static_cast<double>(a) * h ? double(w) / a
                                                                       : double(h) / b;
        job.setCenterX(a / 2);
        job.setCenterY(b / 2);
        break;
    case zsFitWidth:
        zoom = double(w) / a;
        job.setCenterX(a / 2);
        break;
    case zsFitHeight:
        zoom = double(h) / b;
        job.setCenterY(b / 2);
        break;
    case zs25: zoom = 0.25; break;
    case zs50: zoom = 0.5; break;
    case zs75: zoom = 0.75; break;
    case zs100: zoom = 1.0; break;
    case zs150: zoom = 1.5; break;
    case zs200: zoom = 2.0; break;
    case zs300: zoom = 3.0; break;
    case zs400: zoom = 4.0; break;
    case zsCustom: break;
    }
    job.setZoom(zoom * 0.9);
}

}  // namespace vornedit
