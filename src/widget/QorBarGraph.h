#pragma once

#include <vector>

#include "base/Callback.h"
#include "stage/Layer.h"

namespace pennant {

/// Bars above and below a centre line. A scrollable graph snaps to whole bars and reports the one at its edge.
class QorBarGraph : public Layer {
public:
    QorBarGraph();

    int graphHeight = 0;
    /// The width that `designedBarCount` bars take; more or fewer values widen or narrow the graph.
    int designedWidth = 0;
    int designedBarCount = 0;
    int centerHeight = 0;
    int gap = 0;
    /// The width that shows of a scrollable graph.
    int scrollWidth = 0;
    bool alignsRight = false;
    bool scrolls = false;
    Color backColor;
    float backAlpha = 0;
    Color barColor;
    float barAlpha = 1;
    /// How far `GetBarPosition` lies inside a bar.
    float inset = 0;
    Color centerLineColor;
    float centerLineAlpha = 0;
    float centerLineWidth = 1;

    /// The values at the top and at the foot of the graph, and one value for each bar.
    void SetDefaultData(int maximum, int minimum, std::vector<int> values);
    /// Shows the data.
    void Start();
    /// Lays out the bars and their labels anew, and scrolls back to the start.
    void Reset();
    /// An index without a bar is ignored.
    void SetBarColor(int index, Rgba color);
    /// Replaces the plain value labels; called by `Reset`.
    void SetBarLabelFun(Callback<void(QorBarGraph*)> label) { labelBars_ = std::move(label); }
    /// Replaces what happens to the bars' colours when another bar comes to the edge: by default the old one takes
    /// the graph's bar colour again and the new one turns white. The old index is -1 at first.
    void SetIsChangedFun(Callback<void(int old, int now, QorBarGraph* graph)> function) {
        edgeChange_ = std::move(function);
    }
    /// Called with the new index after another bar has come to the edge, once the change above has been made.
    void setIsChanged(Callback<void(int index)> callback) { onEdgeChanged_ = std::move(callback); }
    void setPriority(int priority) { setTouchPriority(priority); }

    const std::vector<int>& values() const { return values_; }
    float barWidth() const;
    Rgba defaultBarColor() const { return Rgba::of(barColor, toChannel(barAlpha * 255)); }
    /// The left corner at the far end of a bar, or (-1, -1) when there is no such bar.
    Vec2 GetBarPosition(int index) const;

    void onEnter() override;
    void update(float dt) override;
    void visitContent(Renderer& renderer) override;
    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { onTouchesLost(); }
    void onTouchCancelled(const Touch&) override { onTouchesLost(); }
    void onTouchesLost() override;

private:
    int barCount() const { return static_cast<int>(values_.size()); }
    float pitch() const { return barWidth() + static_cast<float>(gap); }
    /// Signed: negative below the centre line.
    float barLength(int index) const;
    /// The scroll offset at which the first bar, or the last of a right-aligned graph, stands at the edge.
    float homeOffset() const { return alignsRight ? totalWidth_ - static_cast<float>(scrollWidth) : 0; }
    Rect window() const;
    void scrollTo(float offset);
    void addValueLabels();

    std::vector<int> values_;
    std::vector<Rgba> colors_;
    std::vector<Ref<Node>> valueLabels_;
    Callback<void(QorBarGraph*)> labelBars_;
    Callback<void(int, int, QorBarGraph*)> edgeChange_;
    Callback<void(int)> onEdgeChanged_;
    int maximum_ = 0;
    int minimum_ = 0;
    float totalWidth_ = 0;
    float offset_ = 0;
    int edge_ = -1;
    bool touching_ = false;
    bool started_ = false;
};

}  // namespace pennant
