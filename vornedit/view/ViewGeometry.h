// Placement of a job's layout in the view: the four mappings between layout
// units and view pixels, and the zoom rules. Plain values, no widgets.
#pragma once

#include <cstdint>

#include "contract/TaskStore.h"
#include "vornedit/view/ZoomStyle.h"

namespace vornedit {

// Half-to-even rounding of a double to a 32-bit integer, saturating.
int32_t RoundHalfEven(double v);

// The view of one job: its zoom (pixels per layout unit) and centre, in a
// view of width W and height H pixels. The view's centre is at W / 2, H / 2
// exactly (not rounded), and y grows downwards as in the layout.
struct LayoutGeometry {
    double Zoom = 1.0;
    int32_t CenterX = 0;
    int32_t CenterY = 0;
    int W = 0;
    int H = 0;

    static LayoutGeometry of(const kw::IJob& job, int w, int h);

    int32_t LayoutToScreenX(int32_t x) const;
    int32_t LayoutToScreenY(int32_t y) const;
    int32_t ScreenToLayoutX(int32_t sx) const;
    int32_t ScreenToLayoutY(int32_t sy) const;
};

// Sets the job's Zoom and centre for the style in a view of w x h pixels.
// Fit styles fit the job's sizes, fixed styles set the scale and keep the
// centre; every style then takes 90 per cent, leaving a margin. zsCustom is
// the user's own zoom: it keeps the job's values untouched, so that repeated
// redraws do not shrink the view step by step.
void ApplyZoom(ZoomStyle style, kw::IJob& job, int w, int h);

}  // namespace vornedit
