// A QScrollBar's action as the scroll request the models take.
#pragma once

#include <QAbstractSlider>
#include <optional>

#include "ramview/model/display/pane.h"

namespace ramview {

// Turns the action number of Qt's actionTriggered signal into the scroll request that the models
// understand. Steps, pages, ends and thumb moves each have a code; SliderNoAction and unknown
// numbers give nullopt, on which the strip's handler returns without scrolling.
inline std::optional<ScrollCode> scroll_code_of(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::kLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::kLineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::kPageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::kPageDown;
    case QAbstractSlider::SliderToMinimum: return ScrollCode::kTop;
    case QAbstractSlider::SliderToMaximum: return ScrollCode::kBottom;
    case QAbstractSlider::SliderMove: return ScrollCode::kThumbTrack;
    default: return std::nullopt;
  }
}

}  // namespace ramview
