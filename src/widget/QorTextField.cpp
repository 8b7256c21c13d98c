/*
 * Keeps the length limit and the touch priority in fields and hands them to the edit box, which
 * exists only from the first entry on. `onEnter` makes a fresh box and applies both again, so a
 * setting made earlier still counts. When the box reports a return, `dropEmoji` rewrites its text.
 */
#include "widget/QorTextField.h"

#include "base/Log.h"
#include "base/Utf8.h"

namespace pennant {
namespace {

constexpr std::string_view kBackground = "packaging/common/image/image.png";

bool isEmoji(char32_t character) {
    // Both ends belong to a range: U+2600 and U+26FF are dropped, U+25FF stays.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x1F900, 0x1F9FF}, {0x1F300, 0x1F5FF}, {0x1F600, 0x1F64F},
                                                         {0x1F680, 0x1F6FF}, {0x2600, 0x26FF},   {0x2700, 0x27BF}};
    return std::ranges::any_of(kRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace

void QorTextField::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    // `kNotSet` is stored but not passed on, so the box keeps the limit it has.
    if (editBox_ && maxLength != kNotSet) editBox_->setMaxLength(maxLength);
}

void QorTextField::setPriority(int priority) {
    priority_ = priority;
    if (editBox_ && priority != kNotSet) editBox_->setTouchPriority(priority);
}

void QorTextField::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    setPriority(priority);
}

void QorTextField::setText(std::string_view text) {
    if (!editBox_) return;
    editBox_->setText(text);
    editBox_->setPlaceholder(text);
}

void QorTextField::closeKeyboard() {
    if (editBox_) editBox_->closeKeyboard();
}

void QorTextField::onEnter() {
    // On a later entry the last box is still a child; without this the field would hold two.
    if (editBox_) editBox_->removeFromParent();
    Layer::onEnter();

    editBox_ = make<EditBox>(size(), kBackground);
    editBox_->setPosition(size().center());
    editBox_->setListener({.began = {this, [] { logInfo("Text field: editing began"); }},
                           .changed = {this, [] { logInfo("Text field: text changed"); }},
                           .ended = {this, [] { logInfo("Text field: editing ended"); }},
                           .returned = {this, &QorTextField::dropEmoji}});
    addChild(editBox_);
    setMaxLength(maxLength_);
    setPriority(priority_);
}

void QorTextField::dropEmoji() {
    // Decoded first, since one emoji takes several UTF-8 bytes: U+1F600 takes four, but is one
    // `char32_t`.
    std::u32string characters = utf8::decode(editBox_->text());
    std::erase_if(characters, isEmoji);
    editBox_->setText(utf8::encode(characters));
}

}  // namespace pennant
