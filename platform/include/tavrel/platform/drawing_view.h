// Drawing view: shows a figure (a drawing in real units), fitted to the
// control's size and redrawn whenever the figure changes. Passive: clicks
// go through to what lies below. The backend lays the figure out for its
// size with drawing::fitView and paints the marks.
#pragma once

#include "drawing/figure.h"
#include "tavrel/platform/control.h"

namespace tavrel::platform {

class DrawingView : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Drawing; }

    const drawing::Figure& figure() const { return figure_; }
    // An empty figure shows a blank page.
    void setFigure(drawing::Figure figure) {
        assign(figure_, std::move(figure), Property::Appearance);
    }

  private:
    drawing::Figure figure_;
};

}  // namespace tavrel::platform
