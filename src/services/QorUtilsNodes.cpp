
/*
 * Breaks or shortens a label's text by measuring candidate lines on a separate probe label with
 * the same style. The target label receives only the finished text, and text that already fits
 * goes in unchanged.
 */
#include "base/Utf8.h"
#include "base/Words.h"
#include "services/QorUtils.h"
#include "stage/Label.h"
#include "stage/Sprite.h"
#include "stage/layout/Property.h"

namespace pennant::QorUtils {

namespace {

/// Measures texts in a label's style, free of the label's box.
class LineFit {
public:
    LineFit(const Label& label, float maxWidth) : probe_("", label.style()), maxWidth_(maxWidth) { probe_.setSize({}); }

    bool overflows(const std::string& line) {
        probe_.setText(line);
        return probe_.width() > maxWidth_;
    }

private:
    Label probe_;
    float maxWidth_;
};

// `line` holds just the current line for measuring, while `result` gathers the whole text.
// Decoding to code points first keeps a character of several bytes from being split.
std::string wrapCharacters(const std::string& text, LineFit& fit, bool cutsShort) {
    std::string result;
    std::string line;
    for (const char32_t codePoint : utf8::decode(text)) {
        const std::string character = utf8::encode(codePoint);
        if (fit.overflows(line + character)) {
            // Returns before the character that did not fit is added, so the dots follow the last
            // one that did.
            if (cutsShort) return result + "...";
            result += '\n';
            line.clear();
        }
        result += character;
        line += character;
    }
    return result;
}

// With room for five equally wide characters, "aa bb cc" becomes "aa bb" and "cc". A break falls
// only between words, so a word wider than the limit keeps a line to itself.
std::string wrapWords(const std::string& text, LineFit& fit) {
    std::string result;
    std::string line;
    for (const std::string& word : wordsOf(text)) {
        if (line.empty()) {
            line = word;
        } else if (fit.overflows(line + ' ' + word)) {
            result += line + '\n';
            line = word;
        } else {
            line += ' ' + word;
        }
    }
    // The last line is still pending when the loop ends.
    return result + line;
}

}  // namespace

void wordWrap(Label* label, const std::string& text, float maxWidth, WrapMode mode) {
    if (!label) return;
    LineFit fit(*label, maxWidth);
    if (!fit.overflows(text) || mode > WrapMode::Words) {
        // An unknown mode leaves the text as it is.
        label->setText(text);
    } else if (mode == WrapMode::Words) {
        label->setText(wrapWords(text, fit));
    } else {
        label->setText(wrapCharacters(text, fit, mode == WrapMode::Ellipsis));
    }
}

void replaceTexture(Sprite* sprite, const std::string& path) {
    if (!sprite || path.empty() || path == "null") return;
    // The sprite's own language index picks the copy, not the game's current setting.
    sprite->setImage(localizedPath(path, sprite->languageIndex()));
}

}  // namespace pennant::QorUtils
