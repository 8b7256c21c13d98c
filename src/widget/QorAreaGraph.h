#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "stage/Layer.h"

namespace pennant {

/// A line with dots over a filled area. It grows from the left, and reports the point under the finger.
class QorAreaGraph : public Layer {
public:
    /// Gets a count or an index, and a place in the graph's own space.
    using PointCallback = Callback<void(int index, float x, float y)>;

    QorAreaGraph();

    int graphHeight = 0;
    int marginUp = 0;
    int marginDown = 0;
    int pointDistance = 0;
    /// Values beyond this count are left out.
    int pointLimit = std::numeric_limits<int>::max();
    /// How fast the graph grows, in points a second.
    float speed = 0;
    Color backColor;
    float backAlpha = 0;
    Color lineColor;
    float lineAlpha = 1;
    float lineWidth = 1;
    Color pointColor;
    float pointAlpha = 1;
    float pointSize = 0;
    int pointSegments = 16;

    /// The values at the top and at the foot of the graph, and the values to show.
    void SetDefaultData(float maximum, float minimum, std::vector<float> values);
    /// Shows the data, growing from the left.
    void Start();
    /// Places the points anew and begins growing again.
    void Reset();
    /// Called while the graph grows, with the number of points that show and the distance covered.
    void SetCallBack_Drawing(PointCallback callback) { onDrawing_ = std::move(callback); }
    /// Called with the point nearest to a finger on the graph.
    void SetCallBack_ClickPoint(PointCallback callback) { onClickPoint_ = std::move(callback); }
    void setPriority(int priority) { setTouchPriority(priority); }

    /// The part of the curve that shows; while it grows, its last point lies between two of the data.
    std::vector<Vec2> visibleCurve() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void onTouchesLost() override { touch_.reset(); }

private:
    float fullWidth() const { return points_.empty() ? 0 : points_.back().x; }
    float revealedWidth() const;
    int revealedCount() const;

    std::vector<float> values_;
    std::vector<Vec2> points_;
    PointCallback onDrawing_;
    PointCallback onClickPoint_;
    std::optional<int> touch_;
    float maximum_ = 0;
    float minimum_ = 0;
    float revealDistance_ = 0;
    int selected_ = 0;
    bool started_ = false;
};

}  // namespace pennant
