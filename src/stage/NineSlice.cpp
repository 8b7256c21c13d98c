#include "stage/NineSlice.h"

#include <array>

#include "stage/Changes.h"
#include "stage/Renderer.h"
#include "stage/Texture.h"

namespace pennant {
namespace {

/// One of the three pieces along an axis: where it goes in points, and where it comes from as fractions of the image.
struct Slice {
    float start, length, sourceStart, sourceLength;
};

/// `first` and `last` are the borders in the image's points; they are drawn at `scale`.
std::array<Slice, 3> slicesOf(float length, float imageLength, float first, float last, float scale) {
    // Filtering would smear the borders' pixels far into the stretched middle, so that keeps clear of them.
    const float middle = std::max(imageLength - first - last, 0.f);
    const float margin = std::min(middle / 2, 0.5f);
    return {{{0, first * scale, 0, first / imageLength},
             {first * scale, length - (first + last) * scale, (first + margin) / imageLength,
              (middle - 2 * margin) / imageLength},
             {length - last * scale, last * scale, 1 - last / imageLength, last / imageLength}}};
}

}  // namespace

NineSlice::NineSlice() {
    setAnchor({0.5f, 0.5f});
}

NineSlice::NineSlice(std::string_view path) : NineSlice() {
    setImage(path);
}

bool NineSlice::setImage(std::string_view path) {
    TexturePtr texture = TextureCache::GetInstance()->load(path);
    if (!texture) return false;
    const Size size = texture->size();
    if (assignIfChanged(texture_, std::move(texture)) | assignIfChanged(textureSize_, size)) drawingChanged();
    if (this->size() == Size{}) setSize(textureSize_);
    return true;
}

void NineSlice::setInsets(const Insets& insets) {
    if (assignIfChanged(insets_, insets)) drawingChanged();
}

void NineSlice::setHollow(bool hollow) {
    if (assignIfChanged(hollow_, hollow)) drawingChanged();
}

void NineSlice::setAntialiasing(bool antialiasing) {
    if (!texture_) return;
    // The texture tells every node that shows it once its pixels are made again.
    texture_->setSmooth(true);
    antialiasing_ = antialiasing;
}

void NineSlice::draw(Renderer& renderer) {
    if (!texture_ || localBounds().isEmpty() || !renderer.shows(localBounds())) return;
    texture_->fetchAhead();
    const Rect rect = renderer.snapped(localBounds());
    const auto [width, height] = textureSize_;
    const Insets insets = insets_.value_or(Insets{width / 3, height / 3, width / 3, height / 3});
    const auto room = [](float length, float borders) { return borders > length ? length / borders : 1; };
    const float scale =
        std::min(room(rect.width, insets.left + insets.right), room(rect.height, insets.top + insets.bottom));

    const auto columns = slicesOf(rect.width, width, insets.left, insets.right, scale);
    const auto rows = slicesOf(rect.height, height, insets.top, insets.bottom, scale);
    const Paint paint{.texture = texture_.get(), .magnification = scale};
    std::array<ImagePart, 9> parts;
    std::size_t count = 0;
    for (const Slice& row : rows) {
        // A piece of no size draws nothing: a middle that the borders leave no room for.
        if (row.length <= 0) continue;
        for (const Slice& column : columns) {
            if (column.length <= 0 || (hollow_ && &row == &rows[1] && &column == &columns[1])) continue;
            parts[count++] = {{rect.x + column.start, rect.top() - row.start - row.length, column.length, row.length},
                              {column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength}};
        }
    }
    renderer.drawImageParts({parts.data(), count}, Rgba::of(color()), paint);
}

}  // namespace pennant
