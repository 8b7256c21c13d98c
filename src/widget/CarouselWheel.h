#pragma once

#include <vector>

#include "widget/ZMath.h"

namespace pennant {

/// What a layout sets on a carousel. Angles are in degrees.
struct CarouselSettings {
    int defaultPage = 0;
    int showCount = 3;  ///< Pages on each side of the front, the front included.
    bool loop = false;
    bool autoScroll = false;
    float tilt = 0;
    float radius = 200;
    float maxSize = 1;  ///< Scale at the front.
    float minSize = 0.5f;
    float scrollSpeed = 10;  ///< Degrees turned by a drag of 500 points.
    float angleToMove = 10;  ///< The slowest flick that turns a whole page.
    float autoScrollSpeed = 50;
    float minAlpha = 0.5f;
    float moveY = 0;
};

/// Where one page stands, measured from the carousel's centre.
struct CarouselPose {
    zbvec position;
    float scale = 1;
    float opacity = 1;
    float depth = 1;
};

/// The turning of a carousel, as plain arithmetic.
class CarouselWheel {
public:
    /// What one step did.
    struct Events {
        bool turned = false;  ///< The poses may differ from the last ones.
        bool moveStarted = false;
        bool pageChanged = false;
        bool moveEnded = false;
    };

    CarouselSettings settings;

    /// Puts `pageCount` pages on the wheel, the default page in front.
    void start(int pageCount);
    Events step(float dt);

    void grab();
    void drag(float points);
    void release();
    /// Asks for one page to the left (-1) or right (1); dropped while a finger holds the wheel.
    void requestPage(int direction) { request_ = direction; }

    int current() const { return current_; }
    /// The page nearest the front.
    int front() const;
    bool isMoving() const;
    bool isHeld() const { return held_; }
    std::vector<CarouselPose> poses() const;

private:
    void takeRequest();
    bool hasPage(int page) const { return settings.loop || (page >= 0 && page < pageCount_); }
    void holdAtEnds();
    void ease(Events& events);
    void completeTurn(Events& events);
    int wrapped(int page) const;

    int pageCount_ = 0;
    int current_ = 0;
    int request_ = 0;
    float stepAngle_ = 72;
    float offset_ = 0;  ///< The turn beyond the current page.
    float velocity_ = 0;
    float pendingDrag_ = 0;
    bool draggedRight_ = true;
    bool dragged_ = false;
    bool held_ = false;
    bool moving_ = false;
    bool moveReported_ = false;
    bool needsStep_ = false;
};

}  // namespace pennant
