#pragma once

#include <string_view>

#include "stage/Menu.h"

namespace pennant {

class Sprite;

/// A button drawn by one image for each state; it is as large as the normal one, which stands in for any it lacks.
class ImageMenuItem : public MenuItem {
public:
    void setNormalImage(std::string_view path);
    void setSelectedImage(std::string_view path) { setLook(pressed_, path); }
    void setDisabledImage(std::string_view path) { setLook(disabled_, path); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    bool hasPressedLook() const override { return pressed_ != nullptr; }
    void setLook(Ref<Sprite>& look, std::string_view path);
    void showCurrentLook();

    Ref<Sprite> normal_;
    Ref<Sprite> pressed_;
    Ref<Sprite> disabled_;
};

}  // namespace pennant
