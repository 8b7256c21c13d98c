/*
 * Shows a line of text, or a placeholder, over a nine-slice background and edits it while
 * `TextInput` names this box as the one being edited. Opening and closing change that shared state
 * first, then call `refresh` to lay out the label and caret to match, and tell the listener last.
 * Typed and deleted characters go through `setText`, which refreshes as well.
 */
#include "stage/EditBox.h"

#include <limits>

#include "base/Utf8.h"
#include "stage/ColorLayer.h"
#include "stage/Label.h"
#include "stage/NineSlice.h"
#include "stage/Renderer.h"
#include "stage/TextInput.h"

namespace pennant {
namespace {

constexpr float kPadding = 14;
constexpr float kFontSize = 20;
constexpr Size kCaretSize{2, 24};
constexpr float kCaretBlinkSeconds = 0.5f;
constexpr Color kTextColor = Color::hex(0xF4F1E8);
constexpr Color kPlaceholderColor = Color::hex(0x93A5BF);
constexpr Color kCaretColor = Color::hex(0xF0662E);

/// Hears of every touch before anyone else, and lets it pass.
class TouchWatcher : public Layer {
public:
    explicit TouchWatcher(Callback<void(Vec2)> onTouch) : onTouch_(std::move(onTouch)) {
        setTouchPriority(std::numeric_limits<int>::min());
        setSwallowsTouches(false);
    }

    bool onTouchBegan(const Touch& touch) override {
        onTouch_(touch.location);
        // Declines the touch once the callback has run, so the watcher follows it no further.
        return false;
    }

private:
    Callback<void(Vec2)> onTouch_;
};

}  // namespace

EditBox::EditBox(Size size, std::string_view background)
    : label_(make<Label>("", TextStyle{.fontSize = kFontSize})),
      caret_(make<ColorLayer>(Rgba::of(kCaretColor), kCaretSize)) {
    setSize(size);
    setIgnoresAnchor(false);
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);

    auto* back = make<NineSlice>(background);
    back->setSize(size);
    back->setPosition(size.center());
    addChild(back);
    label_->setAnchor({0, 0.5f});
    addChild(label_);
    addChild(caret_);
    // Comes last because it measures the box and places the label and the caret.
    refresh();
}

void EditBox::setText(std::string_view text) {
    // Neither applies the length limit nor calls `changed`; `insert` does both, and
    // `deleteBackward` calls `changed`.
    text_ = text;
    refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

bool EditBox::isEditing() const {
    const TextInput* input = TextInput::existing();
    // The box keeps no flag of its own: there is one `editing_`, so two boxes can't both be
    // editing.
    return input && input->editing_ == this;
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    TextInput::GetInstance()->finish();
    // Must come before `refresh`, which asks `isEditing` whether to show the caret.
    TextInput::GetInstance()->setEditing(this);

    // It exists only meanwhile, so a popup that lifts the priorities of all its layers never meets it.
    outsideWatcher_ = make<TouchWatcher>(Callback<void(Vec2)>(this, [this](Vec2 location) {
        if (!containsWorldPoint(location)) closeKeyboard();
    }));
    outsideWatcher_->setTouchEnabled(true);
    addChild(outsideWatcher_);
    refresh();
    listener_.began();
}

void EditBox::closeKeyboard() {
    // Makes a second call do nothing, so `ended` and `returned` are heard once for each edit.
    if (!isEditing()) return;
    TextInput::GetInstance()->setEditing(nullptr);
    removeChild(outsideWatcher_);
    outsideWatcher_.reset();
    refresh();
    listener_.ended();
    listener_.returned();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return isShown() && containsWorldPoint(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    // A tap counts only if it both begins and ends inside the box.
    if (containsWorldPoint(touch.location)) openKeyboard();
}

void EditBox::onExit() {
    // Leaving the stage ends the edit too, so `TextInput` isn't left pointing at this box and the
    // listener still hears the end.
    closeKeyboard();
    Layer::onExit();
}

void EditBox::visitContent(Renderer& renderer) {
    const Renderer::Scope scope(renderer);
    // Keeps a long text that slides left while typing from showing outside the box.
    renderer.clipTo(localBounds());
    Layer::visitContent(renderer);
}

void EditBox::insert(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    // Drops control characters, line breaks among them, so the text stays on one line.
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7F || c == utf8::kReplacement; });
    if (maxLength_ >= 0) {
        // Never below zero, since `setText` may have stored more than the limit. With a limit of
        // 10 and 8 characters present, a paste of 5 keeps its first 2.
        const int room = std::max(maxLength_ - static_cast<int>(utf8::length(text_)), 0);
        characters = characters.substr(0, room);
    }
    if (characters.empty()) return;
    setText(text_ + utf8::encode(characters));
    listener_.changed();
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    // Counts characters rather than bytes, so one that takes several bytes goes as a whole.
    setText(utf8::substr(text_, 0, utf8::length(text_) - 1));
    listener_.changed();
}

void EditBox::refresh() {
    const bool editing = isEditing();
    const float room = width() - 2 * kPadding;
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColor(text_.empty() ? kPlaceholderColor : kTextColor);
    // While typing, a long text slides left to keep its end in view; afterwards it is cut short.
    label_->setStyle(
        {.fontSize = kFontSize, .maxWidth = editing && !text_.empty() ? 0 : room, .overflow = Overflow::Ellipsis});
    // In a box 200 wide the room is 172. A label of 190 starts at 14 - 18 = -4 and ends at 186,
    // still 14 short of the right edge.
    label_->setPosition(kPadding + std::min(room - label_->width(), 0.f), height() / 2);

    // With no text the caret stands just before the placeholder rather than after it.
    const float end = text_.empty() ? kPadding - kCaretSize.width : label_->position().x + label_->width();
    caret_->setPosition(end, (height() - kCaretSize.height) / 2);
    caret_->setVisible(editing);
    // Each refresh starts the blinking anew, or timers would pile up with every key; the caret
    // stays visible for the first half second after a change.
    caret_->cancelAllTimers();
    if (editing) caret_->every(kCaretBlinkSeconds, [caret = caret_.get()] { caret->setVisible(!caret->isVisible()); });
}

}  // namespace pennant
