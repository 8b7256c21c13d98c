#pragma once

#include <string>

#include "base/Text.h"

// How code asks for what the player reads. A feature names its numbers where it uses them:
//     constexpr TextId kSaved{153};    ...    label.setText(text(kSaved, playerName));
namespace pennant {

/// The packaging pack ships with the game; the other two arrive with the resource download.
enum class TextPack { Main, Packaging, Live };

/// A numbered text; by default one of the main pack.
struct TextId {
    constexpr explicit TextId(int number, TextPack pack = TextPack::Main, int category = 0)
        : number(number), pack(pack), category(category) {}

    int number;
    TextPack pack;
    /// Only the Live pack has categories.
    int category;
};

constexpr TextId packagingText(int number) {
    return TextId(number, TextPack::Packaging);
}

constexpr TextId liveText(int category, int index) {
    return TextId(index, TextPack::Live, category);
}

/// The text as it stands. It is empty before its pack is loaded; one that a loaded pack lacks is a content fault.
std::string text(TextId id);

/// The text with its "%s" slots filled by texts and whole numbers.
template <class First, class... Rest>
std::string text(TextId id, const First& first, const Rest&... rest) {
    return fillText(text(id), first, rest...);
}

/// Like `text`, for a number that need not exist: a missing text is empty and no fault.
std::string findText(TextId id);
/// A Live text followed by the texts of its label's children.
std::string textWithChildren(TextId id);

/// The words for a keyword of the server, such as "WEST", "SS" or "GOLD"; an unknown one comes back unchanged.
std::string keywordText(const std::string& keyword);
/// What to tell the player about a result code; an unknown one comes back unchanged.
std::string serverErrorText(const std::string& code);

}  // namespace pennant
