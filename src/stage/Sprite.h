#pragma once

#include <optional>

#include "stage/Blend.h"
#include "stage/Node.h"

namespace pennant {

class Texture;
struct Shader;

/// How an image goes into a box of another shape.
enum class Fit { Contain, Cover, Stretch };

/// Shows an image, tinted by the node's colour. It is anchored at its centre and as large as the image.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view path);

    /// Shows the whole of another image. One that does not load is a content fault, and the old one stays.
    bool setImage(std::string_view path);
    /// The same, without the fault.
    bool trySetImage(std::string_view path);
    /// Empty if there is no image.
    std::string imagePath() const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    /// The part of the image that shows, in points from its top left corner.
    void setTextureRect(const Rect& rect);

    /// From now on the node keeps this size, and whatever image it shows is fitted into it.
    void setFitBox(Size box, Fit fit = Fit::Contain);
    void setFlipped(bool horizontally, bool vertically);
    Blend blend() const { return blend_; }
    void setBlend(Blend blend);
    /// Null brings back the plain one. Programs are built on demand, so they outlive a lost context by themselves.
    void setShader(std::shared_ptr<const Shader> shader);

    /// The language of the layout that the sprite came from; 0 if it was made in code.
    int languageIndex() const { return languageIndex_; }
    void setLanguageIndex(int index) { languageIndex_ = index; }

    /// Where the image lies in the node, and which part of the texture that is, as `Renderer::drawImage` takes them.
    struct Placement {
        Rect rect;
        Rect source;
        float magnification = 1;
    };
    /// Needs a texture.
    Placement placement() const;

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return localBounds(); }

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Shader> shader_;
    /// The texture's, kept so that placing the picture need not wait for the texture's memory.
    Size textureSize_;
    Rect textureRect_;
    std::optional<Fit> fit_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    int languageIndex_ = 0;
};

}  // namespace pennant
