#pragma once

namespace pennant {

class View;

/// Where the Live backdrop is in its round of four pans. It outlives the screens, so that the motion goes on.
struct BgData {
    int phase = 0;
    float startX = 0;
    float startScale = 1.2f;
    float elapsed = 0;
};

namespace BackGround {

/// Sets the backdrop of a screen's layout drifting: the image with tag 0 inside the frame with tag 0, if there is one.
void regist(View root);

}  // namespace BackGround

}  // namespace pennant
