#pragma once

#include <cstdint>

#include "stage/Layer.h"

namespace pennant {

/// The invisible layer in every screen that hands out finished answers, keeps the game clock and owns the back key.
class CommonController : public Layer {
public:
    CommonController();

    void update(float dt) override;
    void onBackKey() override;

private:
    std::int64_t previousFrameMs_;
};

}  // namespace pennant
