#pragma once

#include <optional>

#include "stage/Node.h"

namespace pennant {

class Texture;

/// The widths of an image's border, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Insets&) const = default;
};

/// An image that takes any size by stretching all but its corners; these shrink together when there is no room.
/// It is tinted by the node's colour and anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice();
    explicit NineSlice(std::string_view path);

    /// An image that does not load is a content fault, and the old one stays. A node without a size takes the image's.
    bool setImage(std::string_view path);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Until this is called, the border is a third of the image each way.
    void setInsets(const Insets& insets);
    /// An outline leaves out its empty middle, which spares filling it.
    void setHollow(bool hollow);
    /// Records the switch and makes the texture smooth, whatever the value; without a texture it does nothing.
    void setAntialiasing(bool antialiasing);
    bool antialiasing() const { return antialiasing_; }

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return localBounds(); }

private:
    std::shared_ptr<Texture> texture_;
    /// The texture's, kept so that cutting the picture need not wait for the texture's memory.
    Size textureSize_;
    std::optional<Insets> insets_;
    bool hollow_ = false;
    bool antialiasing_ = false;
};

}  // namespace pennant
